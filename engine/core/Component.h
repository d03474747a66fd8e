#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace eng {

class Object;
class World;

using RoutineId = std::uint64_t;

// Behaviour attached to an object. Hooks, in the order they come:
//   Awake      once, when the object is complete (after a template built all its components)
//   Start      once, before the component's first Update
//   Update     every frame while the object is active and the component enabled
//   OnDestroy  once, when the object is really removed (end of the frame that destroyed it)
// Pointer hooks come from a TouchArea on the same object.
// Components come and go all through play: from the engine's block pool, not the heap.
class Component : public Lifetime, public PoolAllocated {
public:
    // What the engine layers look for: renderers draw, touch areas take the pointer.
    enum class Role { Behaviour, Renderer, TouchArea };

    virtual ~Component() = default;
    virtual Role GetRole() const { return Role::Behaviour; }

    Object* GetObject() const { return object_; }
    World& GetWorld() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled = true;
    // Larger for a component registered later, in any world: the last key of the draw order.
    std::uint64_t CreationNumber() const { return created_; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

    virtual void OnPointerDown() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnClick() {}

    // Keeps a routine running (it has already run its first step). It ends with this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool updates_ = true;  // false when the class keeps the empty Update: the world skips it
    bool starts_ = true;   // false when the class keeps the empty Start: nothing waits to start it
    bool awoken_ = false;
    bool started_ = false;
    bool startedRoutines_ = false;  // some may still run: only then has a stop anything to look for
    std::uint64_t created_ = 0;
};

}  // namespace eng
