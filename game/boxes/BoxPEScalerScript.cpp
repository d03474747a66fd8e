#include "game/boxes/BoxPEScalerScript.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

void BoxPEScalerScript::SetSizeAndBurst(eng::Vec3 PositionVec, eng::Vec3 ScaleVec) {
    emitters_.clear();
    for (eng::ParticleEmitter* emitter : GetObject()->GetComponentsInChildren<eng::ParticleEmitter>()) {
        emitter->ShapeOffset = {PositionVec.x - Grid::HalfStep, PositionVec.y - Grid::HalfStep, 0};
        emitter->ShapeScale = {ScaleVec.x, ScaleVec.y, 0};
        emitter->Play();
        emitters_.emplace_back(emitter);
    }
    StartRoutine(RemoveWhenDoneRoutine());
}

bool BoxPEScalerScript::Playing() const {
    for (const eng::Ref<eng::ParticleEmitter>& emitter : emitters_)
        if (emitter && emitter->IsAlive()) return true;
    return false;
}

eng::Routine BoxPEScalerScript::RemoveWhenDoneRoutine() {
    co_await eng::WaitWhile([this] { return Playing(); });
    eng::Destroy(GetObject());
}
