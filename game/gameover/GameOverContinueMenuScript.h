#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/services/AdService.h"
#include "game/presentation/MenuSprites.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng
class GameOverScript;

// The one continue of a game: watch an advertisement and play on with a cleared board, or give up.
class GameOverContinueMenuScript : public eng::Component {
public:
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr float kFadeSeconds = 0.25f;
    // After the fade-in the buttons stay dead this long more, so a tap meant for the board
    // cannot answer the offer.
    static constexpr float kDeadSeconds = 1.0f;
    static constexpr float kAfterClearingPause = 0.5f;
    static constexpr int kBeltBoxesCleared = 10;

    MenuSpriteList PauseMenuSRs;  // the menu and its children, in child order
    eng::TextLabel* TextMR = nullptr;
    eng::TextLabel* TextSmallMR = nullptr;
    eng::Ref<GameOverScript> _GameOverScript;
    bool Busy = false;
    bool WaitingForAd = false;
    bool CG = false;

    void Awake() override;
    // Initialises the advertising service.
    void Start() override;

    void SetUp(GameOverScript* gameOverScript);
    void Summon();
    // The player's answer; nothing while the menu is appearing or closing.
    void UnSummon(bool ContinueGame);
    void HandleShowResult(eng::ShowResult result);

private:
    eng::Routine SummonRoutine();
    eng::Routine UnSummonRoutine(bool ContinueGame);
    eng::Routine ContinueRoutine();
    void ShowAd(eng::AdService& ads);
};
