#pragma once

// Registers the state report's sections of every part of the game (what a scenario's dump prints).
void RegisterReportSections();
