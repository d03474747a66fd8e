#include "engine/render/TextLabel.h"

#include "engine/core/Object.h"

namespace eng {

void TextLabel::Emit(DrawList& list) const {
    if (Text.empty() || Colour.a <= 0) return;
    const Affine t = GetObject()->LocalToWorld();
    DrawItem& item = list.items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.sortingOrder = SortingOrder;
    item.depth = t.tz;
    item.color = Colour;
    item.text = static_cast<int>(list.texts.size());
    list.texts.push_back({Text, Size, Align, t});
}

}  // namespace eng
