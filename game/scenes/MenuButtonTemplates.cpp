#include "game/scenes/MenuButtonTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ai/ClassicAIChillButtonScript.h"
#include "game/common/AssetNames.h"
#include "game/common/MenuButtonSizes.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/ClassicModeButtonScript.h"
#include "game/menus/ContinueGameButtonScript.h"
#include "game/menus/CrateluneLockScript.h"
#include "game/menus/CrateluneSettingsButtons.h"
#include "game/menus/MenuPageButtons.h"
#include "game/menus/MenuSceneChangeButtonScript.h"
#include "game/presentation/PEControlScript.h"

namespace {

using namespace MenuButtonSizes;

// The menu's layers over its backdrop, back to front; the label's text is at its own order.
constexpr int kButtonOrder = 5;
constexpr int kLockOrder = 6;
constexpr int kLockTextOrder = 7;
constexpr int kSparkleOrder = 8;
constexpr int kHiscoreBackingOrder = ClassicHiscoreScript::kTextOrder - 1;
constexpr float kLockTextLine = 0.17f;
constexpr float kLockTextDrop = 0.42f;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

// The sprite starts empty: the button shows its own pictures when it wakes.
template <class Button>
eng::Object* ButtonGO(const char* name, eng::Object* parent, eng::Vec2 size) {
    eng::Object* button = New(name, parent);
    button->AddComponent<eng::SpriteRenderer>()->SortingOrder = kButtonOrder;
    button->AddComponent<eng::TouchArea>()->Size = size;
    button->AddComponent<Button>();
    return button;
}

template <class Button>
eng::Templates::Factory Square(const char* name, float side) {
    return [name, side](eng::Object* parent) { return ButtonGO<Button>(name, parent, {side, side}); };
}

eng::Object* ClassicPlayButtonGO(eng::Object* parent) {
    return ButtonGO<ClassicPlayButtonScript>("ClassicPlayButtonGO", parent, {kPlayWidth, kPlayHeight});
}

eng::Object* GameModeButtonGO(eng::Object* parent) {
    return ButtonGO<ClassicModeButtonScript>("GameModeButtonGO", parent, {kModeWidth, kModeHeight});
}

// The padlock with its label below it, clear until the lock rattles.
eng::Object* LockGO(eng::Object* parent) {
    eng::Object* lock = New("LockGO", parent);
    auto* sr = lock->AddComponent<eng::SpriteRenderer>();
    const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::LockSprites);
    if (!frames.empty()) sr->Picture = frames[0];
    sr->SortingOrder = kLockOrder;
    eng::Object* label = New("LockText", lock);
    label->LocalPosition = {0, -kLockTextDrop, 0};
    auto* text = label->AddComponent<eng::TextLabel>();
    text->Size = kLockTextLine;
    text->SortingOrder = kLockTextOrder;
    text->Align = eng::TextAlign::Centre;
    lock->AddComponent<CrateluneLockScript>();
    return lock;
}

// Three centred lines over a plaque.
eng::Object* ClassicHiscoreGO(eng::Object* parent) {
    eng::Object* hiscore = New("ClassicHiscoreGO", parent);
    auto* backing = hiscore->AddComponent<eng::SpriteRenderer>();
    backing->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::HiscoreBacking);
    backing->SortingOrder = kHiscoreBackingOrder;
    eng::Object* label = New("HiscoreText", hiscore);
    auto* text = label->AddComponent<eng::TextLabel>();
    text->Size = kHiscoreLine;
    text->SortingOrder = ClassicHiscoreScript::kTextOrder;
    text->Align = eng::TextAlign::Centre;
    hiscore->AddComponent<ClassicHiscoreScript>();
    return hiscore;
}

// The offer of the interrupted game: the hiscore's plaque with three lines over it. The label
// comes first, so that the button finds it when it wakes.
eng::Object* ContinueGameButtonGO(eng::Object* parent) {
    eng::Object* button = New("ContinueGameButtonGO", parent);
    button->AddComponent<eng::SpriteRenderer>()->SortingOrder = kButtonOrder;
    button->AddComponent<eng::TouchArea>()->Size = {kHiscoreWidth, kHiscoreHeight};
    auto* text = New("ContinueText", button)->AddComponent<eng::TextLabel>();
    // Smaller than the hiscore's lines: "Continue your game" must fit inside the plaque.
    text->Size = kHiscoreLine * 0.65f;
    text->SortingOrder = ClassicHiscoreScript::kTextOrder;
    text->Align = eng::TextAlign::Centre;
    button->AddComponent<ContinueGameButtonScript>();
    return button;
}

// Gold stars drift round the achievement button while one waits to be collected.
eng::Object* CollectStarForMenuPE(eng::Object* parent) {
    eng::Object* effect = New("CollectStarForMenuPE", parent);
    auto* stars = effect->AddComponent<eng::ParticleEmitter>();
    stars->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::Star);
    stars->SortingOrder = kSparkleOrder;
    stars->Looping = true;
    stars->RateOverTime = 6;
    stars->ShapeScale = {kSmall * 0.6f, kSmall * 0.6f, 0};
    stars->StartLifetime = {0.6f, 1.0f};
    stars->StartSpeed = {0.2f, 0.5f};
    stars->StartSize = {0.08f, 0.16f};
    stars->AngularVelocity = {-120, 120};
    stars->StartColour = eng::Color::Hex(0xFFD54A);
    stars->EndColour = eng::Color{1, 0.85f, 0.3f, 0};
    stars->DestroyWhenDone = true;
    effect->AddComponent<PEControlScript>();
    return effect;
}

}  // namespace

void RegisterMenuButtonTemplates() {
    namespace T = AssetNames::Templates;
    eng::Templates::Register(T::ClassicPlayButtonGO, ClassicPlayButtonGO);
    eng::Templates::Register(T::ContinueGameButtonGO, ContinueGameButtonGO);
    eng::Templates::Register(T::ClassicTutorialButtonGO,
                             Square<ClassicTutorialButtonScript>("ClassicTutorialButtonGO", kRound));
    eng::Templates::Register(T::HowToPlayButtonGO, Square<HowToPlayButtonScript>("HowToPlayButtonGO", kSmall));
    eng::Templates::Register(T::ClassicAIChillButtonGO,
                             Square<ClassicAIChillButtonScript>("ClassicAIChillButtonGO", kRound));
    eng::Templates::Register(T::GameModeButtonGO, GameModeButtonGO);
    eng::Templates::Register(T::MusicButtonGO, Square<CrateluneSettingsMusicButtonScript>("MusicButtonGO", kSmall));
    eng::Templates::Register(T::SFXButtonGO, Square<CrateluneSettingsSFXButtonScript>("SFXButtonGO", kSmall));
    eng::Templates::Register(T::RotationButtonGO,
                             Square<CrateluneSettingsRotationButtonScript>("RotationButtonGO", kSmall));
    eng::Templates::Register(T::LeaderBoardButtonGO,
                             Square<ClassicLeaderBoardButtonScript>("LeaderBoardButtonGO", kLeaderboard));
    eng::Templates::Register(T::InfoButtonGO, Square<CrateluneInfoButtonScript>("InfoButtonGO", kSmall));
    eng::Templates::Register(T::AchievementButtonGO,
                             Square<CrateluneSettingsAchievementButtonScript>("AchievementButtonGO", kSmall));
    eng::Templates::Register(T::CosmeticMenuButtonGO,
                             Square<CrateluneSettingsCosmeticMenuButtonScript>("CosmeticMenuButtonGO", kSmall));
    eng::Templates::Register(T::ExitAchievementMenuButtonGO,
                             Square<CrateluneExitAchievementMenuButtonScript>("ExitAchievementMenuButtonGO", kSmall));
    eng::Templates::Register(T::ExitCosmeticMenuButtonGO,
                             Square<CrateluneExitCosmeticMenuButtonScript>("ExitCosmeticMenuButtonGO", kSmall));
    eng::Templates::Register(T::ExitGameButtonGO, Square<CrateluneExitGameScript>("ExitGameButtonGO", kSmall));
    eng::Templates::Register(T::BackButtonGO, Square<CrateluneBuddyBackButtonScript>("BackButtonGO", kSmall));
    eng::Templates::Register(T::ClassicHiscoreGO, ClassicHiscoreGO);
    eng::Templates::Register(T::LockGO, LockGO);
    eng::Templates::Register(T::CollectStarForMenuPE, CollectStarForMenuPE);
}
