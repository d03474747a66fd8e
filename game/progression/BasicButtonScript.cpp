#include "game/progression/BasicButtonScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

void BasicButtonScript::Awake() { ButtonSR = GetComponent<eng::SpriteRenderer>(); }

void BasicButtonScript::Start() {
    SetUpInGeneral();
    if (ButtonSR) ButtonSR->Picture = ButtonUpSprite;
}

void BasicButtonScript::OnPointerDown() { StartRoutine(PressedRoutine()); }

void BasicButtonScript::LoadPictures(const std::string& spriteSetPath) {
    const eng::SpriteSet& pictures = eng::AssetStore::Get().GetSpriteSet(spriteSetPath);
    if (pictures.size() < 2) return;
    ButtonUpSprite = pictures[0];
    ButtonDownSprite = pictures[1];
}

// The picture comes back up when the finger lifts, wherever it lifts.
eng::Routine BasicButtonScript::PressedRoutine() {
    if (ButtonSR) ButtonSR->Picture = ButtonDownSprite;
    while (eng::Input::PointerHeld()) co_await eng::NextFrame();
    if (ButtonSR) ButtonSR->Picture = ButtonUpSprite;
}
