#include "game/scenes/MenuStandInScene.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/CrateluneButtonScript.h"
#include "game/menus/MenuPageButtons.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/presentation/MusicMaster.h"

namespace {

struct Placed {
    const char* path;
    eng::Vec3 at;
};

// The main page's places; the exit takes the corner of the settings row.
constexpr Placed kButtons[] = {
    {AssetNames::Templates::ClassicPlayButtonGO, {0, -2, 0}},
    {AssetNames::Templates::ClassicTutorialButtonGO, {1.5f, -0.5f, 0}},
    {AssetNames::Templates::ClassicAIChillButtonGO, {-1.5f, -0.5f, 0}},
    {AssetNames::Templates::MusicButtonGO, {-1.75f, 3.25f, 0}},
    {AssetNames::Templates::SFXButtonGO, {-0.875f, 3.25f, 0}},
    {AssetNames::Templates::GameModeButtonGO, {0, 0, 0}},
    {AssetNames::Templates::RotationButtonGO, {0, 3.25f, 0}},
};
constexpr Placed kExitGame{AssetNames::Templates::ExitGameButtonGO, {1.75f, 3.25f, 0}};
constexpr eng::Vec3 kHiscoreAt{0, -3.75f, 0};
constexpr eng::Vec3 kTitleAt{0, 1.75f, 0};

// A window wider or taller than the sky's picture still sees sky to its edges.
class CoverTheViewScript : public eng::Component {
public:
    void Update() override {
        const auto* sr = GetComponent<eng::SpriteRenderer>();
        const eng::Vec2 screen = eng::Engine::Get().GetPlatform().ScreenSize();
        const float ppu = eng::Camera::PixelsPerUnit(screen);
        if (!sr || !sr->Picture || ppu <= 0) return;
        const eng::Vec2 size = sr->Picture->WorldSize();
        const float k = std::max({1.0f, screen.x / ppu / size.x, screen.y / ppu / size.y});
        GetObject()->LocalScale = {k, k, 1};
    }
};

// Puts the page up on the first frame, once the scene's services are awake, and lets the
// buttons hide it again before a game starts.
class MenuStandInScript : public eng::Component {
public:
    void Start() override {
        MusicMaster::Instance().GetMainMenuMusic();
        for (const Placed& button : kButtons) Summon(button);
        if (CrateluneExitGameScript::kOffered) Summon(kExitGame);
        eng::Templates::Create(AssetNames::Templates::ClassicHiscoreGO, kHiscoreAt, nullptr)
            ->GetComponent<ClassicHiscoreScript>()
            ->FadeIn();
        MenuScreenHooks& hooks = MenuScreenHooks::Instance();
        hooks.HideMenu = [this](bool AndDestroy) { StartRoutine(HideRoutine(AndDestroy)); };
        hooks.MenuBusy = [this] { return hiding_; };
    }

private:
    bool AnyButtonBusy() const {
        return std::any_of(buttons_.begin(), buttons_.end(), [](const auto& b) { return b && b->Busy; });
    }

    eng::Routine HideRoutine(bool AndDestroy) {
        hiding_ = true;
        for (const eng::Ref<CrateluneButtonScript>& button : buttons_)
            if (button) button->FadeOutQuick(AndDestroy);
        co_await eng::WaitWhile([this] { return AnyButtonBusy(); });
        hiding_ = false;
    }

    bool hiding_ = false;
    void Summon(const Placed& placed) {
        auto* button = eng::Templates::Create(placed.path, placed.at, nullptr)->GetComponent<CrateluneButtonScript>();
        button->Summon(1);
        buttons_.emplace_back(button);
    }

    std::vector<eng::Ref<CrateluneButtonScript>> buttons_;
};

}  // namespace

void BuildMenuStandInScene() {
    eng::World& world = eng::World::Current();
    eng::Object* sky = world.CreateObject("Backdrop");
    auto* backdrop = sky->AddComponent<eng::SpriteRenderer>();
    const eng::SpriteSet& night = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::NightScene);
    if (!night.empty()) backdrop->Picture = night[0];
    backdrop->SortingOrder = SortingOrders::Background;
    sky->AddComponent<CoverTheViewScript>();

    eng::Object* title = world.CreateObject("Title");
    title->LocalPosition = kTitleAt;
    auto* titleSR = title->AddComponent<eng::SpriteRenderer>();
    const eng::SpriteSet& titles = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::GameOverTitleSprites);
    if (!titles.empty()) titleSR->Picture = titles[0];

    world.CreateObject("MenuScreenHooks")->AddComponent<MenuScreenHooks>();
    world.CreateObject("MenuStandIn")->AddComponent<MenuStandInScript>();
}
