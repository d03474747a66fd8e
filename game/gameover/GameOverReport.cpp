#include "game/gameover/GameOverReport.h"

#include <optional>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/GameOverButtonSelectionScript.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "game/gameover/GameOverHintScript.h"
#include "game/gameover/GameOverModeScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/SkillScalerScript.h"

namespace {

using eng::Json;

// The panels: whether the title is up, the score, hiscore and hint they read, whether a new best
// is announced and whether the buttons take taps; null while no panel is up.
std::string Panels() {
    const eng::World& world = eng::World::Current();
    const auto* scores = world.FindComponent<GameOverScoresScript>();
    const auto* hint = world.FindComponent<GameOverHintScript>();
    const auto* buttons = world.FindComponent<GameOverButtonSelectionScript>();
    if (!scores && !hint && !buttons) return "null";
    eng::Json p;
    p.Bool("title", world.FindComponent<GameOverModeScript>() != nullptr);
    p.String("score", scores && scores->ScoreTM ? scores->ScoreTM->Text : "");
    p.String("hiscore", scores && scores->HiScoreTM ? scores->HiScoreTM->Text : "");
    p.Bool("newBest", scores && scores->NewBestTM && !scores->NewBestTM->Text.empty());
    p.String("hint", hint && hint->HintTM ? hint->HintTM->Text : "");
    p.Bool("buttonsReady", buttons && !buttons->Busy);
    return p.Close();
}

// Game over as far as it has come: the offer, then the panels.
std::string GameOver() {
    const eng::World& world = eng::World::Current();
    const auto* skill = world.FindComponent<SkillScalerScript>();
    Json j;
    const auto* gameOver = world.FindComponent<GameOverScript>();
    j.Bool("occurring", gameOver && gameOver->GameOverOccuring);
    j.Bool("continueAvailable", skill && skill->ContinueAvailable);
    if (const auto* offer = world.FindComponent<GameOverContinueMenuScript>()) {
        Json o;
        o.Bool("busy", offer->Busy).Bool("waitingForAd", offer->WaitingForAd);
        j.Raw("offer", o.Close());
    } else {
        j.Raw("offer", "null");
    }
    j.Raw("panels", Panels());
    return j.Close();
}

}  // namespace

bool InAGameOrItsEnd() {
    const eng::World& world = eng::World::Current();
    return world.FindComponent<SkillScalerScript>() || world.FindComponent<CrateluneGameOverScript>();
}

void RegisterGameOverReport() {
    eng::StateReport::Get().Register(1400, "gameOver", []() -> std::optional<std::string> {
        if (!InAGameOrItsEnd()) return std::nullopt;
        return GameOver();
    });
}
