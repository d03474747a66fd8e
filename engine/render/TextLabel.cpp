#include "engine/render/TextLabel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Object.h"

namespace eng {

float TextLabel::WidthOf(std::string_view text) const {
    Platform& platform = Engine::Get().GetPlatform();
    float widest = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, platform.TextWidth(text.substr(start, end - start), Size));
        start = end + 1;
    }
    return widest;
}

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
