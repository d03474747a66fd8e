#pragma once
#include "engine/core/Component.h"

// Drags the list: a finger held on it scrolls one place for every half unit it travels, up for
// later places, down for earlier ones.
class LeaderBoardSliderScript : public eng::Component {
public:
    static constexpr float kStep = 0.5f;

    void OnPointerDown() override;
    void Update() override;

private:
    bool dragging_ = false;
    float rememberedY_ = 0;
};
