#include "engine/input/TouchArea.h"

#include <cmath>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
Ref<TouchArea> g_hovered;
Ref<TouchArea> g_pressed;

template <class Hook>
void Send(const Ref<TouchArea>& area, Hook hook) {
    if (TouchArea* a = area.get()) {
        // Hooks may add components to the object; walk by index.
        Object* o = a->GetObject();
        for (std::size_t i = 0; Component* c = o->GetComponentAt(i); ++i) (c->*hook)();
    }
}

TouchArea* Topmost(World& world, Vec3 pointer) {
    const Object::FrozenTransforms frozen;  // no hook runs while the areas are tested
    TouchArea* best = nullptr;
    for (Component* c : world.WithRole(Component::Role::TouchArea)) {
        auto* area = static_cast<TouchArea*>(c);
        // An area below the best so far could not win: its transform need not be inverted.
        if (best && area->Order < best->Order) continue;
        if (!area->Accepting() || !area->Contains(pointer)) continue;
        best = area;
    }
    return best;
}
}  // namespace

// An object shrunk to nothing (a button summoned from scale 0) covers no point. Depth plays no
// part in a touch, so a flat z scale does not matter.
bool TouchArea::Contains(Vec3 world) const {
    Affine toWorld = GetObject()->LocalToWorld();
    toWorld.sz = 1;
    if (!toWorld.Invertible()) return false;
    const Vec3 local = toWorld.Inverse().Apply(world);
    return std::fabs(local.x - Offset.x) <= Size.x / 2 && std::fabs(local.y - Offset.y) <= Size.y / 2;
}

bool TouchArea::Accepting() const {
    const Object* o = GetObject();
    return Enabled && !o->Destroying() && o->ActiveInHierarchy();
}

void DispatchTouches(World& world) {
    // No pointer, nothing under it: the area it was over is left once, and no area is tested.
    if (!Input::PointerPresent()) {
        if (g_hovered.get()) Send(std::exchange(g_hovered, nullptr), &Component::OnPointerExit);
        return;
    }
    Ref<TouchArea> top = Topmost(world, Input::PointerWorld());
    if (!(top == g_hovered)) {
        Send(g_hovered, &Component::OnPointerExit);
        g_hovered = top;
        Send(top, &Component::OnPointerEnter);
    }
    if (Input::PointerPressed()) {
        g_pressed = top;
        Send(top, &Component::OnPointerDown);
    }
    if (Input::PointerReleased()) {
        if (g_pressed && g_pressed == top) Send(top, &Component::OnClick);
        g_pressed.Reset();
    }
}

void ResetTouchState() {
    g_hovered.Reset();
    g_pressed.Reset();
}

}  // namespace eng
