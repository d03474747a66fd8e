#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"

// Lets a particle effect end gracefully: it stays where it is while its last particles finish.
class PEControlScript : public eng::Component {
public:
    eng::ParticleEmitter* PE = nullptr;
    eng::Object* PETrans = nullptr;

    void Awake() override;

    // Leaves its parent (keeping its world position) and stops emitting; the particles already
    // out live on, and the object itself stays.
    void FizzleOut();
    eng::Object* GetTrans() const { return PETrans; }
};
