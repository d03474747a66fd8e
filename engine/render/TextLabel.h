#pragma once
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"

namespace eng {

// A line (or lines, split at "\n") of text in the game's font, anchored at the object's position.
class TextLabel : public Renderer {
public:
    std::string Text;
    float Size = 0.5f;  // line height in world units
    Color Colour;
    TextAlign Align = TextAlign::Centre;

    // How wide `text` would be drawn in this label (its widest line), in the label's own units,
    // before the object's scale.
    float WidthOf(std::string_view text) const;

    void Emit(DrawList& list) const override;
};

}  // namespace eng
