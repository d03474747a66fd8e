#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

// Every live object, in creation order, with the routines their components run.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running engine (there is one at a time).
    static World& Current();

    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Deferred: the object and its children go at the end of the frame.
    void Destroy(Object* object);
    // Keeps a root object alive across scene changes.
    void DontDestroyOnLoad(Object* object);

    Object* Find(const std::string& name) const;
    template <class T>
    T* FindComponent() const;
    template <class T>
    bool AnyComponent(bool (*test)(const T&)) const;

    // While a build is open, Awake waits: a template's components all exist before any of them
    // looks for its siblings.
    class Build {
    public:
        explicit Build(World& w) : world_(w) { ++world_.buildDepth_; }
        ~Build() { world_.EndBuild(); }
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;

    private:
        World& world_;
    };

    // Frame steps, called by the engine in this order.
    void StartAndUpdate();
    void StepRoutines();
    void RemoveDestroyed();
    // Scene change: everything not kept by DontDestroyOnLoad goes now.
    void ClearScene();

    RoutineId AddRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    std::size_t RunningRoutineCount() const;

    // Components of one role, in creation order (the renderer and input layers walk these).
    const std::vector<Component*>& WithRole(Component::Role role) const { return byRole_[static_cast<int>(role)]; }
    std::size_t ObjectCount() const { return objects_.size(); }
    // Changes whenever a component of the role joins or leaves; never the same in two worlds.
    std::uint64_t RoleStamp(Component::Role role) const { return roleStamps_[static_cast<int>(role)]; }

private:
    friend class Object;
    struct RoutineEntry {
        RoutineId id;
        const Component* owner;
        LifeWatch ownerAlive;
        Routine routine;
        bool stopped = false;
    };

    void Register(Component* c);
    void EndBuild();
    void CompactRoutines();
    template <class Match>
    void StopRoutinesWhere(Match match);
    void MarkDestroying(Object* o);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> updating_;  // those whose class has an Update of its own
    std::vector<Component*> byRole_[3];
    std::uint64_t roleStamps_[3];
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> starting_;  // pendingStart_ of the frame being started
    std::vector<Object*> destroyQueue_;
    std::vector<Object*> dying_;  // the batch being removed
    std::vector<RoutineEntry> routines_;
    std::vector<RoutineEntry> startedDuringPass_;  // join routines_ when the pass ends
    std::size_t stoppedRoutines_ = 0;              // entries marked stopped, not yet compacted
    // A game runs up to about a hundred routines at once, and a placed shape starts dozens of
    // tweens in one pass: growing either list mid-play moves it into a block large enough for
    // the heap's slowest path.
    static constexpr std::size_t kRoutinesAhead = 256;
    // A box made of tiles takes dozens of objects with it in one frame.
    static constexpr std::size_t kRemovalsAhead = 256;
    RoutineId nextRoutineId_ = 1;
    std::uint64_t lastObjectCreated_ = 0;
    int buildDepth_ = 0;
    bool steppingRoutines_ = false;
};

template <class T>
T* World::FindComponent() const {
    for (Component* c : components_)
        if (c->Alive() && !c->GetObject()->Destroying())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
bool World::AnyComponent(bool (*test)(const T&)) const {
    for (Component* c : components_)
        if (c->Alive() && !c->GetObject()->Destroying())
            if (const auto* t = dynamic_cast<const T*>(c); t && test(*t)) return true;
    return false;
}

// Shorthands for the running world.
inline void Destroy(Object* object) {
    if (object) object->GetWorld().Destroy(object);
}
inline void Destroy(const Ref<Object>& object) { Destroy(object.get()); }

}  // namespace eng
