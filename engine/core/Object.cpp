#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/core/World.h"

namespace eng {

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    const Vec3 world = keepWorldPosition ? Position() : Vec3{};
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) SetPosition(world);
}

namespace {
std::uint64_t g_lastFreeze = 0;
}  // namespace

Object::FrozenTransforms::FrozenTransforms() {
    assert(freezeStamp_ == 0 && "freezes do not nest");
    freezeStamp_ = ++g_lastFreeze;
}

Object::FrozenTransforms::~FrozenTransforms() { freezeStamp_ = 0; }

namespace {
std::uint64_t g_lastWorldStamp = 0;

// Bit for bit, so that a value that reads equal but is not (-0 and 0) still counts as a change.
bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void Object::RefreshWorld() const {
    std::uint64_t parentStamp = 0;
    if (parent_) {
        parent_->LocalToWorld();
        parentStamp = parent_->worldStamp_;
    }
    if (worldStamp_ != 0 && parentStamp == parentStampSeen_ && SameBits(LocalPosition, positionSeen_) &&
        SameBits(LocalRotation, rotationSeen_) && SameBits(LocalScale, scaleSeen_))
        return;
    const Affine local = Affine::TRS(LocalPosition, LocalRotation, LocalScale);
    worldCache_ = parent_ ? parent_->worldCache_ * local : local;
    worldStamp_ = ++g_lastWorldStamp;
    parentStampSeen_ = parentStamp;
    positionSeen_ = LocalPosition;
    rotationSeen_ = LocalRotation;
    scaleSeen_ = LocalScale;
}

Vec3 Object::Position() const { return parent_ ? parent_->LocalToWorld().Apply(LocalPosition) : LocalPosition; }

void Object::SetPosition(Vec3 world) {
    LocalPosition = parent_ ? parent_->LocalToWorld().Inverse().Apply(world) : world;
}

Object* Object::FindChild(const std::string& name) const {
    for (Object* child : children_)
        if (child->Name == name) return child;
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> c, bool updates, bool starts) {
    c->object_ = this;
    c->updates_ = updates;
    c->starts_ = starts;
    Component* raw = c.get();
    // Most objects get a few components: room for them at once rather than growing 1, 2, 4.
    if (components_.empty()) components_.reserve(kComponentsAtFirst);
    components_.push_back(std::move(c));
    world_->Register(raw);
}

}  // namespace eng
