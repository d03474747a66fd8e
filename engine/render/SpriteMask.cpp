#include "engine/render/SpriteMask.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void SpriteMask::Emit(DrawList& list) const {
    if (!Picture) return;
    const Vec2 size = Picture->WorldSize();
    const float x0 = -Picture->pivot.x * size.x, y0 = -Picture->pivot.y * size.y;
    EmitSpriteQuad(list, *Picture, GetObject()->LocalToWorld(), x0, y0, x0 + size.x, y0 + size.y, 0, 0, Picture->width,
                   Picture->height, Color::White(), SortingOrder);
    list.items.back().masking = DrawItem::Masking::Mask;
}

}  // namespace eng
