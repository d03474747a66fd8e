#include "game/gameover/GameOverContinueMenuScript.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads/AdSettings.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/MenuSprites.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/DecideButtons.h"
#include "game/progression/SkillScalerScript.h"

namespace {

// The panel grey, the give-up button red; the rest keep their own colours.
eng::Color SummonedColour(std::size_t index) {
    switch (index) {
        case 0:
            return kMenuPanelGrey;
        case 3:
            return {1, 0, 0, 1};
        default:
            return eng::Color::White();
    }
}

}  // namespace

void GameOverContinueMenuScript::Awake() {
    eng::Object* menu = GetObject();
    PauseMenuSRs = CollectClearSprites(menu);
    TextMR = PrepareMenuText(menu->GetComponentOfChild<eng::TextLabel>("Text"));
    TextSmallMR = PrepareMenuText(menu->GetComponentOfChild<eng::TextLabel>("TextSmall"));
    for (DecideButtonScript* button : menu->GetComponentsInChildren<DecideButtonScript>()) button->SetUp(this);
}

void GameOverContinueMenuScript::Start() {
    const AdSettings settings = AdSettings::FromEnvironment();
    eng::Ads::Service().Initialize(settings.GameId, settings.TestMode);
}

void GameOverContinueMenuScript::SetUp(GameOverScript* gameOverScript) { _GameOverScript = gameOverScript; }

void GameOverContinueMenuScript::Summon() { StartRoutine(SummonRoutine()); }

void GameOverContinueMenuScript::UnSummon(bool ContinueGame) {
    if (!Busy) StartRoutine(UnSummonRoutine(ContinueGame));
}

eng::Routine GameOverContinueMenuScript::SummonRoutine() {
    Busy = true;
    const int textFade = TextMR ? FadeText(TextMR, eng::Color::White(), kFadeSeconds) : -1;
    if (TextSmallMR) FadeText(TextSmallMR, eng::Color::White(), kFadeSeconds);
    FadeSpritesIn(PauseMenuSRs, SummonedColour, kFadeSeconds);
    co_await WhileTweenRuns(textFade);
    co_await eng::WaitSeconds(kDeadSeconds);
    Busy = false;
}

eng::Routine GameOverContinueMenuScript::UnSummonRoutine(bool ContinueGame) {
    Busy = true;
    CG = ContinueGame;
    GameOverScript* gameOver = _GameOverScript.get();
    if (CG) {
        if (gameOver && gameOver->_NextShapeCreatorScript)
            gameOver->_NextShapeCreatorScript->SetActivenessOfRotators(false);
        eng::AdService& ads = eng::Ads::Service();
        if (ads.IsReady(kPlacement)) {
            ShowAd(ads);
            while (WaitingForAd) co_await eng::NextFrame();
        } else {
            eng::Log::Debug(std::string("Ads not ready for placement '") + kPlacement + "'");
        }
    }
    const int lastFade = FadeSpritesOut(PauseMenuSRs, kFadeSeconds);
    for (eng::TextLabel* label : {TextMR, TextSmallMR})
        if (label) FadeText(label, kClearColour, kFadeSeconds);
    co_await WhileTweenRuns(lastFade);

    // After a failed or skipped advertisement the slots stay off: the game is over.
    if (gameOver && CG)
        co_await ContinueRoutine();
    else if (gameOver)
        gameOver->ActualGameOver();
    Busy = false;
    eng::Destroy(GetObject());
}

// The continue: belt down to its newest box, the board burnt clear (boxes scored), the opener,
// a slower belt, and play resumes.
eng::Routine GameOverContinueMenuScript::ContinueRoutine() {
    // The controller's parts are kept weakly across the waits, as the menu keeps the game over.
    const eng::Ref<GameOverScript> gameOver = _GameOverScript;
    const eng::Ref<SkillScalerScript> skill = gameOver->_SkillScalerScript;
    if (ConveyorBeltScript* belt = gameOver->_ConveyorBeltScript.get()) belt->ClearConveyorBoxes(kBeltBoxesCleared);
    if (const eng::Ref<SelectabilityGuruScript> grid = gameOver->_SelectabilityGuruScript) {
        grid->ClearAllSpaces();
        while (grid && grid->BurnClearing) co_await eng::NextFrame();
    }
    co_await eng::WaitSeconds(kAfterClearingPause);
    skill->CreateOpener();
    while (skill && skill->LetsBoxOpenerBusy) co_await eng::NextFrame();
    skill->AdjustGameOverBoxTime();
    skill->GamePaused = false;
    gameOver->GameOverOccuring = false;
    gameOver->_NextShapeCreatorScript->SetActivenessOfRotators(true);
}

// The result may come after the menu is gone (the scene changed under the advertisement).
void GameOverContinueMenuScript::ShowAd(eng::AdService& ads) {
    WaitingForAd = true;
    eng::Ref<GameOverContinueMenuScript> self(this);
    ads.Show(kPlacement, {[self](eng::ShowResult result) {
                 if (self) self->HandleShowResult(result);
             }});
}

void GameOverContinueMenuScript::HandleShowResult(eng::ShowResult result) {
    switch (result) {
        case eng::ShowResult::Failed:
            eng::Log::Debug("error: The ad failed to be shown.");
            CG = false;
            break;
        case eng::ShowResult::Skipped:
            eng::Log::Debug("The ad was skipped before reaching the end.");
            CG = false;
            break;
        case eng::ShowResult::Finished:
            eng::Log::Debug("The ad was successfully shown.");
            CG = true;
            if (DataScript::Instance) DataScript::Instance->SaveGame();
            break;
    }
    WaitingForAd = false;
}
