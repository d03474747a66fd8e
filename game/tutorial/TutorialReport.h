#pragma once
#include <string>

// The state report's quickMessages section, there while a quick message stands.
void RegisterTutorialReport();

// Every quick message of the scene as a JSON array, oldest first: its text (without the tap
// prompt), what it shows now, its position, box size and scale, whether it has arrived and
// whether it is leaving, and its arrows (position and turn now, where they were sent).
std::string DescribeQuickMessages();
