#pragma once
#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace eng {

// Marks, by its picture's alpha, where the frame's sprites that are visible inside a mask show.
// It draws nothing of its own; several masks in one frame add up.
class SpriteMask : public Renderer {
public:
    const Sprite* Picture = nullptr;

    void Emit(DrawList& list) const override;
    const Sprite* DrawnPicture() const override { return Picture; }
};

}  // namespace eng
