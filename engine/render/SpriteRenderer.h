#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace eng {

// A colour several renderers can share and fade together (a tile's base and face).
struct Material {
    Color Colour;
};

class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced };

    const Sprite* Picture = nullptr;
    Color Tint;
    std::shared_ptr<Material> SharedMaterial;  // multiplies Tint when set
    bool FlipX = false, FlipY = false;
    DrawMode Mode = DrawMode::Simple;
    Vec2 Size{1, 1};                 // world units, used when sliced: the borders stay, the middle stretches
    bool VisibleInsideMask = false;  // drawn only where a SpriteMask of the frame covers it

    Color FinalColour() const { return SharedMaterial ? Tint * SharedMaterial->Colour : Tint; }
    void Emit(DrawList& list) const override;
    const Sprite* DrawnPicture() const override { return Picture; }
};

// Adds one sprite quad spanning local rectangle [x0, x1] × [y0, y1] of `transform`.
void EmitSpriteQuad(DrawList& list, const Sprite& sprite, const Affine& transform, float x0, float y0, float x1,
                    float y1, float srcX, float srcY, float srcW, float srcH, Color colour, int sortingOrder,
                    bool flipX = false, bool flipY = false);

}  // namespace eng
