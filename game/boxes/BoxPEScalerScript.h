#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
};
