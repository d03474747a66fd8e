#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace eng {

class World;

// A scene node: a transform relative to its parent, children, and components. Owned by the World.
// Objects come and go all through play: from the engine's block pool, not the heap.
class Object : public Lifetime, public PoolAllocated {
public:
    Vec3 LocalPosition;
    Vec3 LocalRotation;  // Euler angles in degrees
    Vec3 LocalScale{1, 1, 1};

private:
    // What every drawn frame reads of every object, together behind the locals: two or three
    // cache lines of a block from the pool, not five.
    bool active_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    Object* parent_ = nullptr;
    static inline std::uint64_t freezeStamp_ = 0;  // of the open freeze; 0 when none is open
    mutable std::uint64_t frozenStamp_ = 0;        // the freeze worldCache_ was last checked in
    // Changes whenever worldCache_ does, never the same for two objects; 0 before the first.
    mutable std::uint64_t worldStamp_ = 0;
    mutable std::uint64_t parentStampSeen_ = 0;  // the parent's worldStamp_ it was worked out from
    mutable Affine worldCache_;
    mutable Vec3 positionSeen_, rotationSeen_, scaleSeen_;  // the locals it was worked out from

public:
    std::string Name;

    Object* Parent() const { return parent_; }
    const PooledVector<Object*>& Children() const { return children_; }
    void SetParent(Object* parent, bool keepWorldPosition = true);

    // Kept from ask to ask: worked out again only when the object's own local transform or its
    // parent's world transform changed since, so an unmoved object costs a few compares.
    Affine LocalToWorld() const {
        // Inline: drawing asks this of every renderer's object, twice, every frame.
        if (freezeStamp_ == 0 || frozenStamp_ != freezeStamp_) {
            RefreshWorld();
            frozenStamp_ = freezeStamp_;
        }
        return worldCache_;
    }
    // While one is alive no transform may change: each object's world transform is checked once,
    // for everyone who asks (drawing and touch testing ask many times).
    class FrozenTransforms {
    public:
        FrozenTransforms();
        ~FrozenTransforms();
        FrozenTransforms(const FrozenTransforms&) = delete;
        FrozenTransforms& operator=(const FrozenTransforms&) = delete;
    };
    Vec3 Position() const;
    void SetPosition(Vec3 world);

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const {
        for (const Object* o = this; o; o = o->parent_)
            if (!o->active_) return false;
        return true;
    }
    void SetActive(bool active) { active_ = active; }

    // True from Destroy until the object is removed at the end of the frame.
    bool Destroying() const { return destroying_; }
    World& GetWorld() const { return *world_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren() const;
    Object* FindChild(const std::string& name) const;
    // The T on the direct child of that name; null when either is missing.
    template <class T>
    T* GetComponentOfChild(const std::string& name) const;
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> c, bool updates, bool starts);
    template <class T>
    void AddComponentsInChildren(std::vector<T*>& found) const;
    void RefreshWorld() const;

    static constexpr std::size_t kComponentsAtFirst = 4;
    World* world_ = nullptr;
    std::uint64_t created_ = 0;  // larger for an object made later in its world
    PooledVector<Object*> children_;
    PooledVector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // A class that inherits an empty hook names it as Component's member.
    Attach(std::move(c), !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
           !std::is_same_v<decltype(&T::Start), void (Component::*)()>);
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : children_)
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentOfChild(const std::string& name) const {
    const Object* child = FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
void Object::AddComponentsInChildren(std::vector<T*>& found) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const Object* child : children_) child->AddComponentsInChildren(found);
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren() const {
    // One list for the whole subtree, not one per level.
    std::vector<T*> found;
    AddComponentsInChildren(found);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace eng
