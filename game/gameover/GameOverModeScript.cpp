#include "game/gameover/GameOverModeScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/gameover/GameOverTabScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/TweenWait.h"

namespace {
constexpr eng::Vec3 kTitleAt{GameOverTabScript::kWidth / 2, -0.75f, 0};
constexpr eng::Vec3 kDestination{-GameOverTabScript::kWidth / 2, 4.5f, 0};
}  // namespace

void GameOverModeScript::Awake() {
    _GameOverTabScript = GetComponent<GameOverTabScript>();
    ModeSR = GetObject()->GetComponentOfChild<eng::SpriteRenderer>("Title");
    if (ModeSR) ModeSR->Tint = kClearColour;
}

void GameOverModeScript::Summon() { StartRoutine(SummonRoutine()); }

eng::Routine GameOverModeScript::SummonRoutine() {
    Busy = true;
    GameOverTabScript* tab = _GameOverTabScript;
    tab->SetSizeOfTab(GameOverTabScript::kWidth, kLength, kDestination, eng::Color::White());
    co_await eng::WaitWhile([tab] { return tab->Busy; });
    if (ModeSR) {
        ModeSR->GetObject()->LocalPosition = kTitleAt;
        const eng::SpriteSet& frames =
            eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::GameOverTitleSprites);
        if (!frames.empty()) {
            ModeSR->Picture = frames.front();
            if (frames.size() > 1)
                Flickbook::Instance().PlayPingPongContinuosly(ModeSR, frames, frames.front(), kShineFrameSeconds);
        }
        co_await WhileTweenRuns(FadeSprite(ModeSR, eng::Color::White(), GameOverTabScript::kPhaseSeconds));
    }
    Busy = false;
}
