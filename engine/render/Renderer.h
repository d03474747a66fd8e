#pragma once
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace eng {

// Anything that draws. Renderers of active objects add their items each frame.
class Renderer : public Component {
public:
    Role GetRole() const override { return Role::Renderer; }
    int SortingOrder = 0;
    virtual void Emit(DrawList& list) const = 0;
    // The picture it draws, if it draws one.
    virtual const Sprite* DrawnPicture() const { return nullptr; }
    // Whether its items may have another sorting order or depth than its own (particles left
    // where they were spawned); those of the others need no check.
    virtual bool ItemsMayLeaveItsKeys() const { return false; }
};

// The image of every renderer of the world that has a picture, shown now or not, once each.
std::vector<int> ImagesOfTheWorld();

}  // namespace eng
