#include "game/progression/PauseButtonScript.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"

void BasicPauseButtonScript::SetUpScripts(SkillScalerScript* skillScalerScript) {
    _SkillScalerScript = skillScalerScript;
}

void BasicPauseButtonScript::SetUpInGeneral() {
    PauseMenuGO = AssetNames::Templates::PauseMenuGO;
    LoadPictures(AssetNames::SpriteSets::PauseButtonSprites);
}

// A game that goes to the background pauses as the back key would, as soon as it can be paused
// (the window may go while the opener or the menu's fade-out runs), and once: the player resumes.
void BasicPauseButtonScript::Update() {
    if (!eng::Input::InBackground()) pausedWhileAway_ = false;
    if (eng::Input::KeyDown(eng::Key::Back))
        Pause();
    else if (eng::Input::InBackground() && !pausedWhileAway_)
        pausedWhileAway_ = Pause();
}

// A game already held (the continue offer holds it too) is left alone, and so is a game that is
// ending: leaving it from the menu would count it a second time.
bool BasicPauseButtonScript::Pause() {
    if (!_SkillScalerScript || _SkillScalerScript->GamePaused) return false;
    // The game over lives beside the scaler on the game controller.
    if (const auto* gameOver = _SkillScalerScript->GetComponent<GameOverScript>();
        gameOver && gameOver->GameOverOccuring)
        return false;
    _SkillScalerScript->GamePaused = true;
    auto* menu = eng::Templates::Create(PauseMenuGO)->GetComponent<PauseMenuScript>();
    menu->SetUp(this);
    menu->Summon();
    SetShown(false);
    return true;
}

void BasicPauseButtonScript::MakeVisible() {
    if (_SkillScalerScript) _SkillScalerScript->GamePaused = false;
    SetShown(true);
}

void BasicPauseButtonScript::SetShown(bool shown) {
    if (ButtonSR) ButtonSR->Tint.a = shown ? 1.0f : 0.0f;
    if (auto* area = GetComponent<eng::TouchArea>()) area->Enabled = shown;
}
