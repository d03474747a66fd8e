#pragma once
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace eng {

// Anything that draws. Renderers of active objects add their items each frame.
class Renderer : public Component {
public:
    Role GetRole() const override { return Role::Renderer; }
    int SortingOrder = 0;
    virtual void Emit(DrawList& list) const = 0;
};

}  // namespace eng
