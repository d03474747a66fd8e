#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class World;

// A rectangle in its object's local space that takes the pointer. Each frame the topmost enabled
// area under the pointer (highest Order, then the latest created) gets, on every component of its
// object: OnPointerEnter / OnPointerExit as the topmost area changes, OnPointerDown on a press, and
// OnClick when the press is released over the area where it began.
class TouchArea : public Component {
public:
    Role GetRole() const override { return Role::TouchArea; }

    Vec2 Size{1, 1};
    Vec2 Offset;
    int Order = 0;

    bool Contains(Vec3 world) const;
    bool Accepting() const;
};

// The engine's step 2: hands this frame's pointer to the touch areas (with no pointer present,
// none is tested).
void DispatchTouches(World& world);
void ResetTouchState();

}  // namespace eng
