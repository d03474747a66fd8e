#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/common/AssetNames.h"
#include "game/presentation/ActionParticleScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/CameraShakeScript.h"
#include "game/presentation/DestroyObjectAfterPeriodOfTime.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/PEControlScript.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace {

constexpr int kFramesPerSecond = 60;

class CameraShake : public EngineFixture {
protected:
    CameraShake() {
        camera = World().Find("Camera");
        camera->SetPosition(rest);
        shake = NewObject("Controller")->AddComponent<CameraShakeScript>();
    }
    void UntilStill() {
        for (int f = 0; f < 2 * kFramesPerSecond && shake->Shaking; ++f) Frames(1);
    }

    const eng::Vec3 rest{0.25f, -0.5f, -10};
    eng::Object* camera = nullptr;
    CameraShakeScript* shake = nullptr;
};

TEST_F(CameraShake, OffsetsStayWithinTheStrengthLeftAndTheCameraEndsExactlyAtRest) {
    shake->ShakeCamera(0.3f);
    ASSERT_TRUE(shake->Shaking);
    bool moved = false;
    for (int f = 0; f < 2 * kFramesPerSecond && shake->Shaking; ++f) {
        const eng::Vec3 p = camera->Position();
        moved = moved || p.x != rest.x || p.y != rest.y;
        EXPECT_LE(std::fabs(p.x - rest.x), shake->ShakeTotal) << f;
        EXPECT_LE(std::fabs(p.y - rest.y), shake->ShakeTotal) << f;
        EXPECT_LE(std::fabs(p.z - rest.z), shake->ShakeTotal) << f;
        Frames(1);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shake->Shaking);
    EXPECT_EQ(shake->ShakeTotal, 0);
    const eng::Vec3 p = camera->Position();
    EXPECT_EQ(p.x, rest.x);
    EXPECT_EQ(p.y, rest.y);
    EXPECT_EQ(p.z, rest.z);
}

TEST_F(CameraShake, StrengthsAddUpToAtMostHalfAUnitAndLastThatManySeconds) {
    shake->ShakeCamera(0.3f);
    shake->ShakeCamera(0.3f);
    EXPECT_FLOAT_EQ(shake->ShakeTotal, CameraShakeScript::kMaxShakeTotal);
    Frames(kFramesPerSecond * 4 / 10);
    EXPECT_TRUE(shake->Shaking) << "0.6 s of shaking was capped to 0.5 s, not to 0.3 s";
    Frames(kFramesPerSecond / 10 + 1);
    EXPECT_FALSE(shake->Shaking);
}

TEST_F(CameraShake, LeavesTheGamesRandomSequenceAlone) {
    eng::Random::Seed(7);
    const int expected = eng::Random::Range(0, 1000000);
    eng::Random::Seed(7);
    shake->ShakeCamera(0.2f);
    Frames(5);
    EXPECT_EQ(eng::Random::Range(0, 1000000), expected);
}

TEST_F(CameraShake, TheSceneReachesItsLatestShakeUntilThatGoes) {
    NewObject("Other")->AddComponent<CameraShakeScript>();
    const CameraShakeScript* latest = CameraShakeScript::Find();
    ASSERT_NE(latest, shake);
    eng::Destroy(latest->GetObject());
    Frames(1);
    EXPECT_EQ(CameraShakeScript::Find(), nullptr);
}

class GameShake : public GameFixture {};

TEST_F(GameShake, ALandingTileShakesTheCameraALittle) {
    BuildGrid();
    ASSERT_NE(CameraShakeScript::Find(), nullptr);
    EXPECT_EQ(CameraShakeScript::Find(), Get<CameraShakeScript>());
    auto* sgs = Get<SelectabilityGuruScript>();
    sgs->CreateTileLandPE(sgs->EmptySpaceSczs[2][3].get());
    EXPECT_TRUE(CameraShakeScript::Instance().Shaking);
    EXPECT_LE(CameraShakeScript::Instance().ShakeTotal, 0.025f);
    EXPECT_GT(CameraShakeScript::Instance().ShakeTotal, 0);
}

// A simulated game is not seen: the landing still shakes the camera, but raises no dust.
TEST_F(GameShake, ASimulatedLandingRaisesNoDust) {
    BuildGrid();
    auto* sgs = Get<SelectabilityGuruScript>();
    engine.SetSimulating(true);
    sgs->CreateTileLandPE(sgs->EmptySpaceSczs[2][3].get());
    EXPECT_EQ(World().Find("SingleTileLandPE"), nullptr);
    EXPECT_TRUE(CameraShakeScript::Instance().Shaking);
    engine.SetSimulating(false);
    sgs->CreateTileLandPE(sgs->EmptySpaceSczs[2][3].get());
    EXPECT_NE(World().Find("SingleTileLandPE"), nullptr);
}

struct ModeBackground {
    const char* mode;
    const char* frames;
};
[[maybe_unused]] void PrintTo(const ModeBackground& c, std::ostream* os) { *os << c.mode; }

class GameBackground : public GameFixture, public ::testing::WithParamInterface<ModeBackground> {
protected:
    GameBackground() : GameFixture(GetParam().mode) {
        Frames(3);
        background = World().FindComponent<BackgroundAnimatorScript>();
    }
    BackgroundAnimatorScript* background = nullptr;
};

TEST_P(GameBackground, TheBoardPlaysTheBackdropOfItsMode) {
    ASSERT_NE(background, nullptr);
    const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet(GetParam().frames);
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(background->BackgroundSpriteSet, frames);
    EXPECT_FLOAT_EQ(background->TimePerFrame, BackgroundAnimatorScript::kCalmTimePerFrame);
    const eng::Sprite* first = background->BackgroundSR->Picture;
    EXPECT_EQ(first, frames[0]);
    Frames(kFramesPerSecond / 4 + 1);
    EXPECT_EQ(background->BackgroundSR->Picture, frames[1]) << "the frames loop on, a quarter second each";
}

INSTANTIATE_TEST_SUITE_P(Modes, GameBackground,
                         ::testing::Values(ModeBackground{"Classic", AssetNames::SpriteSets::BackgroundBasic},
                                           ModeBackground{"Marathon", AssetNames::SpriteSets::BackgroundBasic},
                                           ModeBackground{"Practice", AssetNames::SpriteSets::BackgroundPractice}),
                         [](const auto& info) { return std::string(info.param.mode); });

struct StageBackground {
    int stage;
    const char* frames;
    float timePerFrame;
};
[[maybe_unused]] void PrintTo(const StageBackground& c, std::ostream* os) { *os << "stage " << c.stage; }

class Stages : public GameFixture, public ::testing::WithParamInterface<StageBackground> {};

TEST_P(Stages, EachStageHasItsFramesAndSpeed) {
    Frames(3);
    auto* background = World().FindComponent<BackgroundAnimatorScript>();
    ASSERT_NE(background, nullptr);
    background->StopCurrentAnimation();
    background->ChooseBackground(GetParam().stage);
    EXPECT_EQ(background->BackgroundSpriteSet, eng::AssetStore::Get().GetSpriteSet(GetParam().frames));
    EXPECT_FLOAT_EQ(background->TimePerFrame, GetParam().timePerFrame);
    EXPECT_EQ(background->GetFirstSprite(), background->BackgroundSpriteSet.front());
    EXPECT_TRUE(Flickbook::Instance().ChumBools[static_cast<std::size_t>(background->ChumInt)]);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stages,
                         ::testing::Values(StageBackground{1, AssetNames::SpriteSets::BackgroundBasic, 0.25f},
                                           StageBackground{2, AssetNames::SpriteSets::BackgroundHundredShapes, 0.25f},
                                           StageBackground{3, AssetNames::SpriteSets::BackgroundStandard, 0.25f},
                                           StageBackground{4, AssetNames::SpriteSets::BackgroundChaos, 0.1f},
                                           StageBackground{7, AssetNames::SpriteSets::BackgroundBasic, 0.25f}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

class Backdrop : public GameFixture {
protected:
    Backdrop() {
        Frames(3);
        background = World().FindComponent<BackgroundAnimatorScript>();
    }
    BackgroundAnimatorScript* background = nullptr;
};

TEST_F(Backdrop, ALevelChangeStopsTheOldLoopAndPlaysTheNewStage) {
    auto* skill = Get<SkillScalerScript>();
    for (int f = 0; f < 20 * kFramesPerSecond && !skill->GameInMotion; ++f) Frames(1);
    const int oldLoop = background->ChumInt;
    Get<ClassicInGameLevelingScript>()->LevelUp(3);
    EXPECT_FALSE(Flickbook::Instance().ChumBools[static_cast<std::size_t>(oldLoop)]);
    Frames(2);
    EXPECT_EQ(background->BackgroundSpriteSet,
              eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::BackgroundStandard));
    // The old backdrop's still is revealed away for a second before the change ends.
    auto* leveling = Get<ClassicInGameLevelingScript>();
    EXPECT_TRUE(leveling->Busy);
    for (int f = 0; f < 2 * kFramesPerSecond && leveling->Busy; ++f) Frames(1);
    EXPECT_FALSE(leveling->Busy);
}

TEST_F(Backdrop, AMissingFrameSetKeepsTheCurrentBackdropPlaying) {
    const eng::SpriteSet before = background->BackgroundSpriteSet;
    background->SpritesChaos.clear();
    background->StopCurrentAnimation();
    background->ChooseBackground(4);
    EXPECT_EQ(background->BackgroundSpriteSet, before);
    EXPECT_FLOAT_EQ(background->TimePerFrame, BackgroundAnimatorScript::kCalmTimePerFrame);
    EXPECT_TRUE(Flickbook::Instance().ChumBools[static_cast<std::size_t>(background->ChumInt)]);
}

TEST_F(Backdrop, AFizzyCirclePlaysOutAndBackThenGoes) {
    const eng::Ref<eng::Object> fizz = eng::Templates::Create("Prefabs/CratelunePrefabs/FizzyCircleGO", {0, 1, 0}, nullptr);
    const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet("Sprites/ClassicSprites/FizzyCircle");
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(fizz->GetComponent<eng::SpriteRenderer>()->Picture, frames[0]);
    // Out and back at 0.05 s a frame takes a little over half a second.
    Frames(kFramesPerSecond / 4);
    EXPECT_TRUE(fizz);
    EXPECT_NE(fizz->GetComponent<eng::SpriteRenderer>()->Picture, frames[0]);
    Frames(kFramesPerSecond / 2);
    EXPECT_FALSE(fizz);
}

TEST_F(Backdrop, AnActionBannerHoldsForItsIdleTimeThenPlaysOutAndGoes) {
    const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet("Sprites/ClassicSprites/FizzyCircle");
    auto summon = [&](float idle) {
        auto* banner = eng::Templates::Create("Prefabs/CratelunePrefabs/ActionParticleGO", eng::Vec3{}, nullptr)
                           ->GetComponent<ActionParticleScript>();
        banner->Summon(frames, 0.1f, idle);
        return eng::Ref<ActionParticleScript>(banner);
    };
    const eng::Ref<ActionParticleScript> quick = summon(0), held = summon(0.5f);
    EXPECT_TRUE(quick->Busy);
    Frames(kFramesPerSecond * 3 / 10);
    EXPECT_FALSE(quick) << "no hold: in and straight out again";
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->Busy);
    Frames(kFramesPerSecond / 2);
    EXPECT_FALSE(held);
}

class Effects : public EngineFixture {};

TEST_F(Effects, TimedRemovalWaitsOutItsPeriod) {
    const eng::Ref<eng::Object> object = NewObject("Timed");
    object->AddComponent<DestroyObjectAfterPeriodOfTime>()->PeriodOfTime = 0.5f;
    Frames(kFramesPerSecond / 2 - 2);
    EXPECT_TRUE(object);
    Frames(3);
    EXPECT_FALSE(object);
}

TEST_F(Effects, TimedRemovalOfNothingGoesAtOnce) {
    const eng::Ref<eng::Object> object = NewObject("Timed");
    object->AddComponent<DestroyObjectAfterPeriodOfTime>();
    Frames(2);
    EXPECT_FALSE(object);
}

TEST_F(Effects, AFizzledEffectStaysInPlaceWhileItsParticlesFinish) {
    eng::Object* holder = NewObject("Holder");
    holder->LocalPosition = {1, 2, 0};
    eng::Object* effect = NewObject("Sparkle", holder);
    effect->LocalPosition = {0.5f, 0, 0};
    auto* pe = effect->AddComponent<eng::ParticleEmitter>();
    pe->Looping = true;
    pe->RateOverTime = 60;
    pe->StartLifetime = {2, 2};
    auto* control = effect->AddComponent<PEControlScript>();
    Frames(10);
    ASSERT_GT(pe->ParticleCount(), 0u);

    control->FizzleOut();
    EXPECT_EQ(control->GetTrans()->Parent(), nullptr);
    EXPECT_FLOAT_EQ(effect->Position().x, 1.5f);
    EXPECT_FLOAT_EQ(effect->Position().y, 2);
    EXPECT_FALSE(pe->IsEmitting());
    const std::size_t out = pe->ParticleCount();
    holder->LocalPosition = {-3, -3, 0};
    Frames(5);
    EXPECT_EQ(pe->ParticleCount(), out) << "no new ones, and the old ones live on";
    EXPECT_FLOAT_EQ(effect->Position().x, 1.5f);
    Frames(3 * kFramesPerSecond);
    EXPECT_FALSE(effect->Destroying()) << "the effect's own settings decide when it goes";
}

// The sparkle over a tab's ready star: gold stars until the tab lets it fizzle out, then gone
// once its last star has faded.
TEST_F(Effects, AReadyStarSparklesUntilItFizzlesOutThenGoes) {
    RegisterScenes();
    eng::Object* base = NewObject("EmptyStarBase");
    const eng::Ref<eng::Object> sparkle = eng::Templates::Create(AssetNames::Templates::CollectAchievementStarPE, base);
    auto* stars = sparkle->GetComponent<eng::ParticleEmitter>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->Picture, eng::AssetStore::Get().GetSprite(AssetNames::Sprites::Star));
    Frames(3 * kFramesPerSecond);
    EXPECT_TRUE(stars->IsEmitting()) << "it sparkles for as long as the star waits";
    EXPECT_GT(stars->ParticleCount(), 0u);

    sparkle->GetComponent<PEControlScript>()->FizzleOut();
    Frames(2 * kFramesPerSecond);
    EXPECT_FALSE(sparkle);
}

}  // namespace
