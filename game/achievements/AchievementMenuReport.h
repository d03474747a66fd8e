#pragma once
#include <string>

// The achievement menu's section of the state report, or "null" while no menu stands.
std::string DescribeAchievementMenu();
