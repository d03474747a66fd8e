#pragma once

// The achievements' section of the state report: the shapes played in this game.
void RegisterAchievementsReport();
