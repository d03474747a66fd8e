#include "engine/render/Camera.h"

#include "engine/core/Object.h"

namespace eng {

void Camera::Awake() { main_ = this; }

void Camera::OnDestroy() {
    if (main_ == this) main_ = nullptr;
}

Vec3 Camera::Centre() { return main_ ? main_->GetObject()->Position() : Vec3{}; }

float Camera::PixelsPerUnit(Vec2 screen) {
    return std::min(screen.x / kDesignView.x, screen.y / kDesignView.y);
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, Vec2 screen) {
    const float ppu = PixelsPerUnit(screen);
    const Vec3 c = Centre();
    if (ppu <= 0) return {c.x, c.y, 0};
    return {c.x + (pixel.x - screen.x / 2) / ppu, c.y - (pixel.y - screen.y / 2) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 screen) {
    const float ppu = PixelsPerUnit(screen);
    const Vec3 c = Centre();
    return {screen.x / 2 + (world.x - c.x) * ppu, screen.y / 2 - (world.y - c.y) * ppu};
}

}  // namespace eng
