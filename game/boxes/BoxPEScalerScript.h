#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Fits a burst effect to the area it bursts over.
class BoxPEScalerScript : public eng::Component {
public:
    void SetSizeAndBurst(eng::Vec3 PositionVec, eng::Vec3 ScaleVec);
};
