#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

World& Component::GetWorld() const { return object_->GetWorld(); }

RoutineId Component::StartRoutine(Routine routine) { return GetWorld().AddRoutine(this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { GetWorld().StopRoutine(id); }

void Component::StopAllRoutines() { GetWorld().StopRoutinesOf(this); }

}  // namespace eng
