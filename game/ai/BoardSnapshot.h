#pragma once
#include "game/ai/AISearch.h"

class SelectabilityGuruScript;
class NextShapeCreatorScript;

// The board's free spaces and the three slots' shapes as the search takes them.
AISearch BoardSnapshot(const SelectabilityGuruScript& guru, const NextShapeCreatorScript& shapes);
