#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

void BuildDrawList(DrawList& list) {
    list.Clear();
    for (Component* c : World::Current().WithRole(Component::Role::Renderer)) {
        const Object* o = c->GetObject();
        if (!c->Enabled || o->Destroying() || !o->ActiveInHierarchy()) continue;
        static_cast<const Renderer*>(c)->Emit(list);
    }
    // Emitted in creation order, so a stable sort keeps creation as the last key.
    std::stable_sort(list.items.begin(), list.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
}

}  // namespace eng
