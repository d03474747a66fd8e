#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BaseUIScript;

// Creates the score display and the conveyor belt on the board and wires them up.
class UIKeeperScript : public eng::Component {
public:
    static constexpr const char* kScoreTemplate = "Prefabs/GamePrefabs/UIPrefabs/ClassicScoreGO";
    static constexpr eng::Vec3 kScorePosition{-73.f / 46, 198.f / 46, 0};

    void CreateUI(BaseUIScript* baseUIScript);
};
