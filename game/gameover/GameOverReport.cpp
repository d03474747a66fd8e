#include "game/gameover/GameOverReport.h"

#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/gameover/GameOverButtonSelectionScript.h"
#include "game/gameover/GameOverHintScript.h"
#include "game/gameover/GameOverModeScript.h"
#include "game/gameover/GameOverScoresScript.h"

std::string DescribeGameOverPanels() {
    const eng::World& world = eng::World::Current();
    const auto* scores = world.FindComponent<GameOverScoresScript>();
    const auto* hint = world.FindComponent<GameOverHintScript>();
    const auto* buttons = world.FindComponent<GameOverButtonSelectionScript>();
    if (!scores && !hint && !buttons) return "null";
    eng::Json p;
    p.Bool("title", world.FindComponent<GameOverModeScript>() != nullptr);
    p.String("score", scores && scores->ScoreTM ? scores->ScoreTM->Text : "");
    p.String("hiscore", scores && scores->HiScoreTM ? scores->HiScoreTM->Text : "");
    p.String("hint", hint && hint->HintTM ? hint->HintTM->Text : "");
    p.Bool("buttonsReady", buttons && !buttons->Busy);
    return p.Close();
}
