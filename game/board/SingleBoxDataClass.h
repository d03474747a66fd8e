#pragma once

// A tile's value: a number of points or a score multiplier.
struct SingleBoxDataClass {
    static constexpr int Points = 0;
    static constexpr int Multiplier = 1;
    int ValueType = Points;
    int ValueInt = 0;
};
