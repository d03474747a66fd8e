#pragma once
#include <ostream>

// Renders the plain tile under every Classic and Marathon tint over the empty space and prints
// the WCAG contrast of the tile's rim against the space; false if any falls under 3 : 1.
bool CheckTileContrast(std::ostream& out);
