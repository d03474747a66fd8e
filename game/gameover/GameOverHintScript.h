#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/common/AssetNames.h"
#include "game/gameover/EndOfGameHintClass.h"

namespace eng {
class TextLabel;
}
class GameOverTabScript;

// The hint panel; it sizes itself to the hint and brings in the button panel below it.
class GameOverHintScript : public eng::Component {
public:
    static constexpr float kLengthPerLineBreak = 0.2f;
    static constexpr float kBaseLength = 0.625f;
    static constexpr float kCharacterSize = 0.25f;

    EndOfGameHintClass _EndOfGameHintClass;
    GameOverTabScript* _GameOverTabScript = nullptr;
    std::string GameOverButtonSelectionGO = AssetNames::Templates::GameOverButtonSelectionGO;
    eng::TextLabel* HintTM = nullptr;
    bool Busy = false;

    static float LengthFor(const std::string& hint);

    void Awake() override;
    void Summon();

private:
    eng::Routine SummonRoutine();
};
