#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class SkillScalerScript;

// Where a finished game goes next: the game-over panels for Classic and Marathon, the menu after
// a tutorial or a watched game, a Classic game after Practice.
class CrateluneGameOverScript : public eng::Component {
public:
    static constexpr const char* kGameModeGO = "Prefabs/CratelunePrefabs/GameOver/GameOverGameModeGO";
    static constexpr const char* kScoresGO = "Prefabs/CratelunePrefabs/GameOver/GameOverScoresGO";
    static constexpr const char* kHintsGO = "Prefabs/CratelunePrefabs/GameOver/GameOverHintsGO";
    static constexpr float kPanelPause = 0.2f;

    eng::Ref<SkillScalerScript> _SkillScalerScript;  // on the game controller
    std::string GameModeGO = kGameModeGO;
    std::string ScoresGO = kScoresGO;
    std::string HintsGO = kHintsGO;

    void StartGameOver(std::int32_t Score, std::int32_t ZCoins, std::int32_t Meters, std::int32_t Cards,
                       SkillScalerScript* skillScalerScript);

private:
    eng::Routine GameOverRoutine(std::int32_t Score);
};
