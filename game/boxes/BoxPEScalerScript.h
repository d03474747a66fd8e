#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"
#include "game/common/GridGeometry.h"

// Fits a burst effect to the area it bursts over, plays it, and removes the effect once its
// last particle is gone.
class BoxPEScalerScript : public eng::Component {
public:
    // PositionVec and ScaleVec: a box's touch-area offset (from its anchor space's bottom-left
    // corner) and size.
    void SetSizeAndBurst(eng::Vec3 PositionVec, eng::Vec3 ScaleVec);

private:
    eng::Routine RemoveWhenDoneRoutine();
    bool Playing() const;

    // Found once when the burst starts: the wait asks every frame.
    std::vector<eng::Ref<eng::ParticleEmitter>> emitters_;
};
