#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

// The title a star count earns; the top titles carry their own colour.
struct RankTitle {
    int MinStars;
    int MaxStars;
    std::string Title;
    std::optional<eng::Color> Colour;
};

// Null for a count outside 0..47.
const RankTitle* RankForStars(int Stars);
