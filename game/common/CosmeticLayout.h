#pragma once
#include "game/common/GridGeometry.h"

// The cosmetics preview panel in world units, shared by its template and its art. Each look's
// four previews form a square beside that look's switch, spaced as on the board so joined tiles
// meet.
namespace CosmeticLayout {
inline constexpr float kPanelWidth = 1.9f;
inline constexpr float kPanelHeight = 6.0f;
inline constexpr float kTilesRow = 2;
inline constexpr float kValuesRow = 0;
inline constexpr float kSpacesRow = -2;
inline constexpr float kHalfStep = Grid::HalfStep;  // from a square's centre to each preview's centre
inline constexpr float kWellHalf = Grid::Step + 0.08f;
}  // namespace CosmeticLayout
