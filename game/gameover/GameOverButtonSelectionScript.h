#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetNames.h"

namespace eng {
class Object;
}
class GameOverTabScript;
class GameOverCrateluneButton;

// The bottom panel with the play-again and menu buttons. The scene's input lock holds from its
// start until both buttons (and a collectable star) have arrived.
class GameOverButtonSelectionScript : public eng::Component {
public:
    static constexpr float kStackLength = 5.925f;
    static constexpr float kButtonPause = 0.125f;
    static constexpr float kStarFlightSeconds = 1;

    GameOverTabScript* _GameOverTabScript = nullptr;
    std::string GameOverButtonGO = AssetNames::Templates::GameOverButtonGO;
    std::string AchievementStarPEGO = AssetNames::Templates::AchievementStarPE;
    eng::Object* SelectionTrans = nullptr;
    bool Busy = false;

    void Awake() override;
    // Y: the length of the hint panel above.
    void Summon(float Y);

private:
    eng::Routine SummonRoutine(float Y);
    GameOverCrateluneButton* CreateButton(const char* buttonString, float y);
};
