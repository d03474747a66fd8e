#include "game/gameover/GameOverScoresScript.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/gameover/GameOverTabScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/SoundMaster.h"
#include "game/presentation/TweenWait.h"
#include "game/setup/Master.h"

namespace {

constexpr float kContentX = GameOverTabScript::kWidth / 2;
constexpr eng::Vec3 kDestination{-kContentX, 3, 0};
constexpr eng::Vec3 kCaptionAt{kContentX, -0.8f, 0};
constexpr eng::Vec3 kScoreAt{kContentX, -1.4f, 0};
constexpr eng::Vec3 kHiScoreAt{kContentX, -1.65f, 0};
constexpr eng::Vec3 kNewBestAt{kContentX, -0.3f, 0};
constexpr const char* kNewBestText = "New best!";
// A warm orange that reads on the card's pale face.
constexpr eng::Color kNewBestInk{0.85f, 0.28f, 0.06f, 1};

eng::TextLabel* Label(eng::Object* panel, const char* name, eng::Vec3 at) {
    eng::TextLabel* label = PreparePanelText(panel->GetComponentOfChild<eng::TextLabel>(name));
    if (label) label->GetObject()->LocalPosition = at;
    return label;
}

// Green to red, red to blue, blue to green.
eng::Color FlashColour(int phase, float t) {
    switch (phase) {
        case 0:
            return {t, 1 - t, 0, 1};
        case 1:
            return {1 - t, 0, t, 1};
        default:
            return {0, t, 1 - t, 1};
    }
}

}  // namespace

void GameOverScoresScript::Awake() {
    _GameOverTabScript = GetComponent<GameOverTabScript>();
    eng::Object* panel = GetObject();
    YourScoreSR = panel->GetComponentOfChild<eng::SpriteRenderer>("YourScore");
    if (YourScoreSR) {
        YourScoreSR->GetObject()->LocalPosition = kCaptionAt;
        YourScoreSR->Tint = kClearColour;
    }
    ScoreTM = Label(panel, "Score", kScoreAt);
    HiScoreTM = Label(panel, "HiScore", kHiScoreAt);
    NewBestTM = Label(panel, "NewBest", kNewBestAt);
}

void GameOverScoresScript::Summon(std::int32_t Score) { StartRoutine(SummonRoutine(Score)); }

eng::Routine GameOverScoresScript::SummonRoutine(std::int32_t Score) {
    Busy = true;
    GameOverTabScript* tab = _GameOverTabScript;
    tab->SetSizeOfTab(GameOverTabScript::kWidth, kLength, kDestination, eng::Color::White());
    co_await eng::WaitWhile([tab] { return tab->Busy; });
    if (YourScoreSR) {
        YourScoreSR->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::YourScore);
        co_await WhileTweenRuns(FadeSprite(YourScoreSR, eng::Color::White(), GameOverTabScript::kPhaseSeconds));
    }
    if (ScoreTM) {
        ScoreTM->Text = std::to_string(Score);
        co_await WhileTweenRuns(FadeText(ScoreTM, kGameOverInk, GameOverTabScript::kPhaseSeconds));
    }
    const bool raised = RaiseHiscores(Score);
    if (HiScoreTM) co_await WhileTweenRuns(FadeText(HiScoreTM, kGameOverInk, GameOverTabScript::kPhaseSeconds));
    if (raised) {
        if (DataScript::Instance) DataScript::Instance->SaveGame();
        if (NewBestTM) {
            NewBestTM->Text = kNewBestText;
            FadeText(NewBestTM, kNewBestInk, GameOverTabScript::kPhaseSeconds);
        }
        if (HiScoreTM) {
            StartRoutine(FlashRoutine());
            Celebrate();
        }
    }
    Busy = false;
}

// The online best is raised first: a raised board shows (and uploads) its value, otherwise the
// local hiscore shows.
bool GameOverScoresScript::RaiseHiscores(std::int32_t Score) {
    const std::string mode = Master::Instance ? Master::Instance->ModeSetForGame : std::string();
    LeaderboardNumberThree* board = LeaderboardNumberThree::Instance;
    CrateluneMasterScript* local = CrateluneMasterScript::Instance;
    const bool classic = mode == Modes::Classic;
    if ((!classic && mode != Modes::Marathon) || !board || !local) {
        if (HiScoreTM) HiScoreTM->Text = std::to_string(Score);
        return false;
    }
    std::int32_t& boardBest = classic ? board->LBClassicHiscore : board->LBMarathonHiscore;
    std::int32_t& localBest = classic ? local->ClassicHiscore : local->MarathonHiscore;
    const bool boardRaised = Score > boardBest;
    if (boardRaised) boardBest = Score;
    const bool localRaised = Score > localBest;
    if (localRaised) localBest = Score;
    if (HiScoreTM) HiScoreTM->Text = "HiScore: " + std::to_string(boardRaised ? boardBest : localBest);
    if (boardRaised) board->UploadNewHighScore(board->LBNameString, boardBest, mode);
    return boardRaised || localRaised;
}

void GameOverScoresScript::Celebrate() {
    eng::Templates::Create(AssetNames::Templates::HiScorePE, HiScoreTM->GetObject()->Position(), nullptr);
    SoundMaster& sound = SoundMaster::Instance();
    sound.MakeSound(sound.IGCollectStarAC, 1.2f, 0.6f);
}

eng::Routine GameOverScoresScript::FlashRoutine() {
    const float rate = 1 / kFlashPhaseSeconds;
    for (;;) {
        for (int phase = 0; phase < 3; ++phase) {
            for (float t = 0; t < 1; t += rate * eng::Time::DeltaTime()) {
                HiScoreTM->Colour = FlashColour(phase, t);
                co_await eng::NextFrame();
            }
        }
        co_await eng::NextFrame();
    }
}
