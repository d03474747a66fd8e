#pragma once

// The achievements' sections of the state report: the shapes played in this game, and the
// achievement menu while it stands.
void RegisterAchievementsReport();
