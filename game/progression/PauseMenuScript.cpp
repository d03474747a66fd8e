#include "game/progression/PauseMenuScript.h"

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Fade.h"
#include "game/presentation/MenuSprites.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuButtons.h"

namespace {

// Sprite colours by place in the menu: the panel grey, then green, blue and red buttons.
eng::Color SummonedColour(std::size_t index) {
    switch (index) {
        case 0:
            return kMenuPanelGrey;
        case 1:
            return {0, 1, 0, 1};
        case 2:
            return {0, 0, 1, 1};
        case 3:
            return {1, 0, 0, 1};
        default:
            return eng::Color::White();
    }
}

}  // namespace

void PauseMenuScript::Awake() {
    eng::Object* menu = GetObject();
    PauseMenuSRs = CollectClearSprites(menu);
    TextMR = PrepareMenuText(menu->GetComponentInChildren<eng::TextLabel>());
    if (auto* resume = menu->GetComponentInChildren<BasicPauseResumeButton>()) resume->SetUp(this);
    if (auto* back = menu->GetComponentInChildren<BasicPauseBackToMenuScript>()) back->SetUp(this);
}

void PauseMenuScript::SetUp(BasicPauseButtonScript* basicPauseButtonScript) {
    _BasicPauseButtonScript = basicPauseButtonScript;
}

void PauseMenuScript::Update() {
    if (eng::Input::KeyDown(eng::Key::Back)) UnSummon();
}

void PauseMenuScript::Summon() { StartRoutine(SummonRoutine()); }

void PauseMenuScript::UnSummon() {
    if (!Busy) StartRoutine(UnSummonRoutine());
}

eng::Routine PauseMenuScript::SummonRoutine() {
    Busy = true;
    const int textFade = TextMR ? FadeText(TextMR, eng::Color::White(), kFadeSeconds) : -1;
    FadeSpritesIn(PauseMenuSRs, SummonedColour, kFadeSeconds);
    co_await WhileTweenRuns(textFade);
    Busy = false;
}

eng::Routine PauseMenuScript::UnSummonRoutine() {
    Busy = true;
    co_await WhileTweenRuns(FadeSpritesOut(PauseMenuSRs, kFadeSeconds));
    Busy = false;
    if (_BasicPauseButtonScript) _BasicPauseButtonScript->MakeVisible();
    eng::Destroy(GetObject());
}
