#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"

namespace eng {

namespace {
World* g_current = nullptr;

// Erases what `dead` picks from a list kept in creation order, walking it only from the oldest of
// the dead on: a scene's first objects mostly live on while play makes and drops later ones.
template <class List, class Number, class Dead>
void EraseFromOldest(List& list, std::uint64_t oldest, Number number, Dead dead) {
    const auto first =
        std::partition_point(list.begin(), list.end(), [&](const auto& e) { return number(e) < oldest; });
    list.erase(std::remove_if(first, list.end(), dead), list.end());
}

std::uint64_t g_lastStamp = 0;    // of every world's role lists
std::uint64_t g_lastCreated = 0;  // of every world's components
}  // namespace

World::World() {
    assert(!g_current && "one world at a time");
    g_current = this;
    for (auto& stamp : roleStamps_) stamp = ++g_lastStamp;
    // Written once here, not only reserved: the first routines to fill them would otherwise fault
    // their pages in mid-play.
    for (auto* list : {&routines_, &startedDuringPass_}) {
        list->resize(kRoutinesAhead);
        list->clear();
    }
    for (auto* list : {&destroyQueue_, &dying_}) {
        list->resize(kRemovalsAhead);
        list->clear();
    }
}

World::~World() {
    for (auto& o : objects_) MarkDestroying(o.get());
    RemoveDestroyed();
    g_current = nullptr;
}

World& World::Current() {
    assert(g_current);
    return *g_current;
}

Object* World::CreateObject(std::string name, Object* parent) {
    auto o = std::make_unique<Object>();
    o->Name = std::move(name);
    o->world_ = this;
    o->created_ = ++lastObjectCreated_;
    Object* raw = o.get();
    objects_.push_back(std::move(o));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void World::MarkDestroying(Object* o) {
    if (o->destroying_) return;
    o->destroying_ = true;
    destroyQueue_.push_back(o);
    for (Object* child : o->children_) MarkDestroying(child);
}

void World::Destroy(Object* object) {
    if (object && object->Alive()) MarkDestroying(object);
}

void World::DontDestroyOnLoad(Object* object) {
    object->SetParent(nullptr);
    object->persistent_ = true;
}

Object* World::Find(const std::string& name) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->Name == name) return o.get();
    return nullptr;
}

void World::Register(Component* c) {
    c->created_ = ++g_lastCreated;
    components_.push_back(c);
    if (c->updates_) updating_.push_back(c);
    const int role = static_cast<int>(c->GetRole());
    byRole_[role].push_back(c);
    roleStamps_[role] = ++g_lastStamp;
    // With neither Start nor Update of its own, starting one would do nothing: it need not wait
    // (a hidden picture would be looked at every frame until it is shown).
    if (c->starts_ || c->updates_)
        pendingStart_.push_back(c);
    else
        c->started_ = true;
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        c->awoken_ = true;
        c->Awake();
    }
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake may build more objects; those join the end of the list.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        c->awoken_ = true;
        c->Awake();
    }
    pendingAwake_.clear();
}

void World::StartAndUpdate() {
    // Two lists traded each frame, so that waiting components cost no allocation.
    starting_.swap(pendingStart_);
    for (Component* c : starting_) {
        Object* o = c->object_;
        if (o->destroying_) continue;
        if (!o->ActiveInHierarchy() || !c->Enabled) {
            pendingStart_.push_back(c);  // starts when it is first switched on
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    starting_.clear();
    // Components added by an Update wait for the next frame.
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (c->started_ && c->Enabled && !c->object_->destroying_ && c->object_->ActiveInHierarchy()) c->Update();
    }
}

RoutineId World::AddRoutine(Component* owner, Routine routine) {
    if (routine.Done()) return 0;
    const RoutineId id = nextRoutineId_++;
    owner->startedRoutines_ = true;
    // During the pass the list being stepped must not move: new routines wait beside it.
    (steppingRoutines_ ? startedDuringPass_ : routines_).push_back({id, owner, owner->Token(), std::move(routine)});
    return id;
}

// Outside the routine pass no stopped entry is left over, so a stop that stopped nothing has
// nothing to compact (every dying component asks).
template <class Match>
void World::StopRoutinesWhere(Match match) {
    const std::size_t before = stoppedRoutines_;
    for (auto* list : {&routines_, &startedDuringPass_})
        for (auto& r : *list)
            if (!r.stopped && match(r)) {
                r.stopped = true;
                ++stoppedRoutines_;
            }
    if (stoppedRoutines_ != before && !steppingRoutines_) CompactRoutines();
}

void World::StopRoutine(RoutineId id) {
    StopRoutinesWhere([id](const RoutineEntry& r) { return r.id == id; });
}

void World::StopRoutinesOf(const Component* owner) {
    // Most components never start one, and every dying component asks.
    if (!owner->startedRoutines_) return;
    StopRoutinesWhere([owner](const RoutineEntry& r) { return r.owner == owner; });
}

std::size_t World::RunningRoutineCount() const {
    const auto running = [](const RoutineEntry& r) { return !r.stopped; };
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), running) +
                                    std::count_if(startedDuringPass_.begin(), startedDuringPass_.end(), running));
}

void World::StepRoutines() {
    steppingRoutines_ = true;
    const std::uint64_t frame = Time::FrameCount();
    const float dt = Time::DeltaTime();
    // Routines started during the pass ran their first step already and wait for the next frame;
    // they join the end of the list after it, so the order stays the order of starting.
    for (RoutineEntry& r : routines_) {
        if (r.stopped) continue;
        if (r.ownerAlive.Expired() || r.routine.Step(frame, dt)) {
            r.stopped = true;
            ++stoppedRoutines_;
        }
    }
    steppingRoutines_ = false;
    CompactRoutines();
    if (startedDuringPass_.empty()) return;
    for (RoutineEntry& r : startedDuringPass_) routines_.push_back(std::move(r));
    startedDuringPass_.clear();
}

void World::CompactRoutines() {
    if (stoppedRoutines_ == 0) return;
    stoppedRoutines_ = 0;
    // Destroying a frame may destroy a Ref or a nested routine, never another entry.
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped; });
    std::erase_if(startedDuringPass_, [](const RoutineEntry& r) { return r.stopped; });
}

void World::RemoveDestroyed() {
    if (destroyQueue_.empty()) return;  // nothing died: the lists stand as they are
    // What died, by list: a list none of it was in is not walked.
    std::size_t deadByRole[3] = {}, deadUpdating = 0, deadUnstarted = 0;
    std::uint64_t oldestComponent = UINT64_MAX, oldestObject = UINT64_MAX;
    while (!destroyQueue_.empty()) {
        // Traded back and forth, so that neither list grows again from nothing at every removal.
        std::vector<Object*>& dying = dying_;
        dying.clear();
        dying.swap(destroyQueue_);
        for (Object* o : dying)
            for (auto& c : o->components_) {
                StopRoutinesOf(c.get());
                if (c->awoken_) c->OnDestroy();
            }
        for (Object* o : dying) {
            oldestObject = std::min(oldestObject, o->created_);
            for (auto& c : o->components_) {
                oldestComponent = std::min(oldestComponent, c->created_);
                c->EndLifetime();
                ++deadByRole[static_cast<int>(c->GetRole())];
                deadUpdating += c->updates_;
                deadUnstarted += !c->started_;
            }
            o->EndLifetime();
            if (o->parent_ && !o->parent_->destroying_) std::erase(o->parent_->children_, o);
        }
    }
    const auto dead = [](const Component* c) { return !c->Alive(); };
    const auto number = [](const Component* c) { return c->created_; };
    EraseFromOldest(components_, oldestComponent, number, dead);
    if (deadUpdating > 0) EraseFromOldest(updating_, oldestComponent, number, dead);
    for (int role = 0; role < 3; ++role)
        if (deadByRole[role] > 0) {
            EraseFromOldest(byRole_[role], oldestComponent, number, dead);
            roleStamps_[role] = ++g_lastStamp;
        }
    // Waiting ones are put back behind those made while others started: not in creation order.
    if (deadUnstarted > 0) std::erase_if(pendingStart_, dead);
    EraseFromOldest(
        objects_, oldestObject, [](const std::unique_ptr<Object>& o) { return o->created_; },
        [](const std::unique_ptr<Object>& o) { return !o->Alive(); });
}

void World::ClearScene() {
    for (auto& o : objects_)
        if (!o->persistent_ && !o->parent_) MarkDestroying(o.get());
    RemoveDestroyed();
}

}  // namespace eng
