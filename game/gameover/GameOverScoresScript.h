#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng
class GameOverTabScript;

// The score panel: the game's score, and the hiscore, raised (saved and uploaded) when beaten.
class GameOverScoresScript : public eng::Component {
public:
    static constexpr float kLength = 2;
    static constexpr float kFlashPhaseSeconds = 1.0f / 3;

    GameOverTabScript* _GameOverTabScript = nullptr;
    eng::SpriteRenderer* YourScoreSR = nullptr;
    eng::TextLabel* ScoreTM = nullptr;
    eng::TextLabel* HiScoreTM = nullptr;
    // Shows "New best!" over the caption when a hiscore is raised.
    eng::TextLabel* NewBestTM = nullptr;
    bool Busy = false;

    void Awake() override;
    void Summon(std::int32_t Score);

private:
    eng::Routine SummonRoutine(std::int32_t Score);
    // The hiscore text for this game's mode; true when a hiscore was raised.
    bool RaiseHiscores(std::int32_t Score);
    eng::Routine FlashRoutine();
    // A new best gets a burst of stars and a chime as well as the flash.
    void Celebrate();
};
