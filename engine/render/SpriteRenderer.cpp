#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"

namespace eng {

void EmitSpriteQuad(DrawList& list, const Sprite& sprite, const Affine& transform, float x0, float y0, float x1,
                    float y1, float srcX, float srcY, float srcW, float srcH, Color colour, int sortingOrder,
                    bool flipX, bool flipY) {
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.sortingOrder = sortingOrder;
    item.depth = transform.tz;
    item.color = colour;
    item.image = sprite.image;
    item.srcX = srcX;
    item.srcY = srcY;
    item.srcW = srcW;
    item.srcH = srcH;
    item.flipX = flipX;
    item.flipY = flipY;
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) item.corners[i] = transform.Apply({local[i].x, local[i].y, 0}).xy();
}

namespace {
// Nine quads: the corners keep their size, the edges stretch one way, the middle both ways.
void EmitSliced(DrawList& list, const Sprite& s, const Affine& t, Vec2 size, Color colour, int order) {
    const float ppu = s.pixelsPerUnit;
    const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    float left = s.border[0] / ppu, bottom = s.border[1] / ppu, right = s.border[2] / ppu, top = s.border[3] / ppu;
    // Too small for its borders: shrink them evenly rather than fold the quads over.
    if (left + right > size.x) {
        const float k = size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.y) {
        const float k = size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {x0, x0 + left, x0 + size.x - right, x0 + size.x};
    const float ys[4] = {y0, y0 + bottom, y0 + size.y - top, y0 + size.y};
    // Source columns left to right; source rows are y down, so the bottom row is the last.
    const float sx[4] = {0, s.border[0], s.width - s.border[2], s.width};
    const float sy[4] = {s.height, s.height - s.border[1], s.border[3], 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            EmitSpriteQuad(list, s, t, xs[col], ys[row], xs[col + 1], ys[row + 1], sx[col], sy[row + 1],
                           sx[col + 1] - sx[col], sy[row] - sy[row + 1], colour, order);
        }
}
}  // namespace

void SpriteRenderer::Emit(DrawList& list) const {
    if (!Picture) return;
    const Color colour = FinalColour();
    if (colour.a <= 0) return;
    const std::size_t first = list.items.size();
    const Affine t = GetObject()->LocalToWorld();
    if (Mode == DrawMode::Sliced) {
        EmitSliced(list, *Picture, t, Size, colour, SortingOrder);
    } else {
        const Vec2 size = Picture->WorldSize();
        const float x0 = -Picture->pivot.x * size.x, y0 = -Picture->pivot.y * size.y;
        EmitSpriteQuad(list, *Picture, t, x0, y0, x0 + size.x, y0 + size.y, 0, 0, Picture->width, Picture->height,
                       colour, SortingOrder, FlipX, FlipY);
    }
    if (VisibleInsideMask)
        for (std::size_t i = first; i < list.items.size(); ++i)
            list.items[i].masking = DrawItem::Masking::VisibleInsideMask;
}

}  // namespace eng
