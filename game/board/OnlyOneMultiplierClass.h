#pragma once
#include "game/board/ShapeGrid.h"

// Keeps the best multiplier tiles of a value grid and turns the surplus into points tiles.
class OnlyOneMultiplierClass {
public:
    // A value reference of 6 or more is a multiplier; a surplus one v becomes the points tile v + 5.
    static constexpr int kFirstMultiplier = 6;
    static constexpr int kPointsStepFromMultiplier = 5;

    // At most MultipliersAllowed multipliers stay: the highest ones, ties going to the first met
    // column by column (X ascending, then Y ascending). Changes the grid in place and returns it.
    ShapeGrid& MakeSureThereIsOnlyOneMultiplier(ShapeGrid& ValueInts, int MultipliersAllowed) const;
};
