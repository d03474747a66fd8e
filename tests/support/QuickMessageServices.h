#pragma once
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/scenes/TutorialTemplates.h"

// What a scene needs to show quick messages: their templates, and the tweens and flip-books that
// move them and their arrows.
inline void AddQuickMessageServices(eng::World& world) {
    RegisterTutorialTemplates();
    eng::World::Build build(world);
    eng::Object* services = world.CreateObject("Services");
    services->AddComponent<Mover>();
    services->AddComponent<Flickbook>();
}
