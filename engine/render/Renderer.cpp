#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

std::vector<int> ImagesOfTheWorld() {
    std::vector<int> images;
    for (Component* c : World::Current().WithRole(Component::Role::Renderer))
        if (const Sprite* s = static_cast<const Renderer*>(c)->DrawnPicture();
            s && s->image >= 0 && std::find(images.begin(), images.end(), s->image) == images.end())
            images.push_back(s->image);
    return images;
}

}  // namespace eng
