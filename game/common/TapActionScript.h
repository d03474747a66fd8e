#pragma once
#include <functional>

#include "engine/core/Component.h"

// Runs its action when the touch area on its object is clicked.
class TapActionScript : public eng::Component {
public:
    std::function<void()> Action;

    void OnClick() override {
        if (Action) Action();
    }
};
