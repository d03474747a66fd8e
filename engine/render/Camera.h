#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Orthographic view. The design view (5.625 × 10 world units, a 9 : 16 portrait) always fits the
// window whole: a wider or taller window shows more around it, never less of it.
class Camera : public Component {
public:
    static constexpr Vec2 kDesignView{5.625f, 10.f};

    Color Background = Color::Hex(0x15122E);

    void Awake() override;
    void OnDestroy() override;

    // The last camera created; a default view at the origin when there is none.
    static const Camera* Main() { return main_; }

    static Vec3 Centre();
    static float PixelsPerUnit(Vec2 screen);
    static Vec3 ScreenToWorld(Vec2 pixel, Vec2 screen);
    static Vec2 WorldToScreen(Vec3 world, Vec2 screen);

private:
    static inline Camera* main_ = nullptr;
};

}  // namespace eng
