#pragma once
#include <ostream>

// Renders the plain tile under every Classic and Marathon tint over the empty space and prints
// the WCAG contrast of the tile's rim against the space, and the luminance of each Marathon
// tile's body under its face's glaze; false if a rim falls under 3 : 1 or a body reads black.
bool CheckTileContrast(std::ostream& out);
