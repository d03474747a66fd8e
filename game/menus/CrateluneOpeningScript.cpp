#include "game/menus/CrateluneOpeningScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/SoundMaster.h"
#include "game/presentation/TweenWait.h"
#include "game/setup/Master.h"

void CrateluneOpeningScript::Awake() {
    TitleSR = GetComponent<eng::SpriteRenderer>();
    auto& assets = eng::AssetStore::Get();
    ChestFallingSprites = assets.GetSpriteSet(AssetNames::SpriteSets::ChestFalling);
    ClickingSprites = assets.GetSpriteSet(AssetNames::SpriteSets::Clicking);
    if (!TitleSR) return;
    // Clear from the first frame drawn, before the routine starts on the next.
    TitleSR->Tint = kClearColour;
    if (!ChestFallingSprites.empty()) TitleSR->Picture = ChestFallingSprites.front();
}

void CrateluneOpeningScript::Start() { StartRoutine(OpeningRoutine()); }

eng::Routine CrateluneOpeningScript::OpeningRoutine() {
    TitleSR->Tint = kClearColour;
    co_await WhileTweenRuns(FadeSprite(TitleSR, eng::Color::White(), kFadeInSeconds));

    Flickbook& flickbook = Flickbook::Instance();
    const int fall = flickbook.PlayForwardOnce(TitleSR, ChestFallingSprites, nullptr, kFallFrameSeconds, false);
    co_await eng::WaitWhile([fall] { return Flickbook::Instance().Playing(fall); });

    co_await eng::WaitSeconds(kPauseSeconds);
    SoundMaster::Instance().MakeUnsortedSound(kClickSound, 1, 1);
    const int click = flickbook.PlayPingPongOnce(TitleSR, ClickingSprites, nullptr, kClickFrameSeconds, false);
    co_await eng::WaitWhile([click] { return Flickbook::Instance().Playing(click); });

    SoundMaster::Instance().MakeUnsortedSound(kFlourishSound, 1, 1);
    co_await eng::WaitSeconds(kPauseSeconds);
    co_await WhileTweenRuns(FadeSprite(TitleSR, kClearColour, kFadeOutSeconds));

    Master* master = Master::Instance;
    if (!master) co_return;
    if (LeaderboardNumberThree::Instance && LeaderboardNumberThree::Instance->HasNameBeenSet) {
        master->MenuString = "Classic";
        master->ChangeScene("CrateluneMenuScene");
    } else {
        master->ChangeScene("NameSortScene");
    }
}
