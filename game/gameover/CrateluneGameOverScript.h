#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetNames.h"

class SkillScalerScript;

// Where a finished game goes next: the game-over panels for Classic and Marathon, the menu after
// a tutorial or a watched game, a Classic game after Practice.
class CrateluneGameOverScript : public eng::Component {
public:
    static constexpr float kPanelPause = 0.2f;

    eng::Ref<SkillScalerScript> _SkillScalerScript;  // on the game controller
    std::string GameModeGO = AssetNames::Templates::GameOverGameModeGO;
    std::string ScoresGO = AssetNames::Templates::GameOverScoresGO;
    std::string HintsGO = AssetNames::Templates::GameOverHintsGO;

    void StartGameOver(std::int32_t Score, std::int32_t ZCoins, std::int32_t Meters, std::int32_t Cards,
                       SkillScalerScript* skillScalerScript);

private:
    eng::Routine GameOverRoutine(std::int32_t Score);
    // A watched game shows its final score for a moment, then goes back to the menu.
    eng::Routine WatchEndingRoutine(std::int32_t Score);
};
