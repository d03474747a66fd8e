#include "game/board/SlotFit.h"

#include <algorithm>

#include "game/common/GridGeometry.h"
#include "game/common/SlotPanels.h"

namespace SlotFit {
namespace {
// Larger shapes start smaller, as they always have.
constexpr float kUsualScale = 0.5f;
constexpr float kLargeScale = 0.4f;
constexpr int kLargeSide = 4;
}  // namespace

Extent TileExtent(const ShapeGrid& occupied) {
    Extent e;
    const int px = Pivot(occupied.Width()), py = Pivot(occupied.Height());
    bool any = false;
    for (int x = 0; x < occupied.Width(); ++x)
        for (int y = 0; y < occupied.Height(); ++y) {
            if (!occupied.At(x, y)) continue;
            const float cx = static_cast<float>(x - px), cy = static_cast<float>(y - py);
            if (!any) e = {cx, cx, cy, cy};
            e.left = std::min(e.left, cx - TileHalf);
            e.right = std::max(e.right, cx + TileHalf);
            e.bottom = std::min(e.bottom, cy - TileHalf);
            e.top = std::max(e.top, cy + TileHalf);
            any = true;
        }
    return e;
}

float Scale(const ShapeGrid& occupied) {
    const bool large = occupied.Width() > kLargeSide || occupied.Height() > kLargeSide;
    float scale = large ? kLargeScale : kUsualScale;
    const Extent e = TileExtent(occupied);
    const float roomX = SlotPanels::HalfWidth - SlotPanels::Inset;
    const float roomY = SlotPanels::HalfHeight - SlotPanels::Inset;
    for (const float reach : {-e.left, e.right})
        if (reach > 0) scale = std::min(scale, roomX / (reach * Grid::Step));
    for (const float reach : {-e.bottom, e.top})
        if (reach > 0) scale = std::min(scale, roomY / (reach * Grid::Step));
    return scale;
}

}  // namespace SlotFit
