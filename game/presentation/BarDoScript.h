#pragma once
#include "engine/core/Component.h"

namespace eng {
class Object;
}

// The achievement menu's scroll indicator: a knob that follows the column's scroll offset.
class BarDoScript : public eng::Component {
public:
    eng::Object* WibletTrans = nullptr;  // the knob, the second part of the indicator

    void Awake() override;

    // Places the knob for the column's scroll offset.
    void AdjustWiblet(float YPosAdjust);
    static float KnobY(float YPosAdjust) { return (YPosAdjust - 0.5f) / -4.4f * 7 - 3.5f; }
};
