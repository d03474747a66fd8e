#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

void BuildDrawList(DrawList& list) {
    list.Clear();
    const Object::FrozenTransforms frozen;  // renderers only read the scene
    for (Component* c : World::Current().WithRole(Component::Role::Renderer)) {
        const Object* o = c->GetObject();
        if (!c->Enabled || o->Destroying() || !o->ActiveInHierarchy()) continue;
        static_cast<const Renderer*>(c)->Emit(list);
    }
    // Items were emitted in creation order, so their index is the last key. Keys are sorted
    // rather than the items themselves, which are large.
    list.keys.clear();
    for (std::uint32_t i = 0; i < list.items.size(); ++i)
        list.keys.push_back({list.items[i].sortingOrder, list.items[i].depth, i});
    const auto before = [](const DrawList::SortKey& a, const DrawList::SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    };
    if (std::is_sorted(list.keys.begin(), list.keys.end(), before)) return;
    std::sort(list.keys.begin(), list.keys.end(), before);
    list.scratch.clear();
    for (const auto& k : list.keys) list.scratch.push_back(list.items[k.index]);
    list.items.swap(list.scratch);
}

std::vector<int> ImagesOfTheWorld() {
    std::vector<int> images;
    for (Component* c : World::Current().WithRole(Component::Role::Renderer))
        if (const Sprite* s = static_cast<const Renderer*>(c)->DrawnPicture();
            s && s->image >= 0 && std::find(images.begin(), images.end(), s->image) == images.end())
            images.push_back(s->image);
    return images;
}

}  // namespace eng
