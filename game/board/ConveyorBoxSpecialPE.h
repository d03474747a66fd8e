#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"

// The sparkle that marks a special box on the belt; it bursts when its box breaks open.
class ConveyorBoxSpecialPE : public eng::Component {
public:
    static constexpr eng::Vec3 kOffsetOnBox{0.17391305f, 0.17391305f, 0};

    eng::ParticleEmitter* SpecialPE = nullptr;
    eng::Object* SpecialTrans = nullptr;

    void Awake() override;
    void Start() override;
    void BurstThenDestroy();

private:
    eng::Routine SettleRoutine();
    eng::Routine BurstThenDestroyRoutine();
};
