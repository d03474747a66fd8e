#include "game/board/BoxDownButtonScript.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoxDropScript.h"
#include "game/common/AssetNames.h"
#include "game/gameover/GameOverScript.h"
#include "game/presentation/SoundMaster.h"
#include "game/progression/SkillScalerScript.h"

void BoxDownButtonScript::Awake() {
    BoxDownButtonSR = GetComponent<eng::SpriteRenderer>();
    BoxDownButtonTrans = GetObject();
    eng::AssetStore& assets = eng::AssetStore::Get();
    BoxDownSprites = assets.GetSpriteSet(AssetNames::SpriteSets::BoxDownButtonSprites);
    EndGameSprites = assets.GetSpriteSet(AssetNames::SpriteSets::EndGameButtonSprites);
    CurrentSpriteSet = &BoxDownSprites;
    ShowFrame(0);
}

void BoxDownButtonScript::SetScripts(BoxDropScript* boxDropScript, GameOverScript* gameOverScript,
                                     SkillScalerScript* skillScalerScript) {
    _BoxDropScript = boxDropScript;
    _GameOverScript = gameOverScript;
    _SkillScalerScript = skillScalerScript;
}

void BoxDownButtonScript::ShowFrame(int frame) {
    if (BoxDownButtonSR && CurrentSpriteSet && static_cast<int>(CurrentSpriteSet->size()) > frame)
        BoxDownButtonSR->Picture = (*CurrentSpriteSet)[static_cast<std::size_t>(frame)];
}

void BoxDownButtonScript::StartFlashingRed() {
    if (FlashingRed) return;
    FlashingRed = true;
    FlashLevel = 0;
    flashDirection_ = 1;
}

void BoxDownButtonScript::StopFlashingRed() {
    FlashingRed = false;
    FlashLevel = 0;
    flashDirection_ = 1;
    ShowFlash();
}

void BoxDownButtonScript::ShowFlash() {
    if (BoxDownButtonSR) BoxDownButtonSR->Tint = {1, 1 - FlashLevel, 1 - FlashLevel, 1};
    const float scale = 1 + kFlashGrowth * FlashLevel;
    BoxDownButtonTrans->LocalScale = {scale, scale, 1};
}

void BoxDownButtonScript::Update() {
    if (!FlashingRed) return;
    FlashLevel += flashDirection_ * kFlashSpeed * eng::Time::DeltaTime();
    if (FlashLevel > 1) {
        FlashLevel = 1;
        flashDirection_ = -1;
    } else if (FlashLevel < 0) {
        FlashLevel = 0;
        flashDirection_ = 1;
    }
    ShowFlash();
}

void BoxDownButtonScript::StartGameOver() {
    if (_GameOverScript) _GameOverScript->StartGameOver();
}

void BoxDownButtonScript::OnPointerDown() {
    if (Busy) return;
    StartRoutine(HoldRoutine());
    if (FlashingRed) {
        if (GameOverReady) {
            StartGameOver();
        } else {
            if (_BoxDropScript) _BoxDropScript->DropBoxesDown(BoxDropScript::kNoMovesDrop, 0);
            if (_SkillScalerScript && _SkillScalerScript->SetNumberOfBoxes) {
                CurrentSpriteSet = &EndGameSprites;
                GameOverReady = true;
            }
        }
    }
    StopFlashingRed();
}

eng::Routine BoxDownButtonScript::HoldRoutine() {
    Busy = true;
    ShowFrame(1);
    SoundMaster::Instance().MakeUnsortedSound(kPressSound, kSoundPitch, 1);
    float held = 0;
    bool ended = false;
    for (;;) {
        co_await eng::NextFrame();
        if (!eng::Input::PointerHeld() || ended) break;
        held += eng::Time::DeltaTime();
        if (held > kHoldToEndSeconds) {
            StartGameOver();
            ended = true;
        }
    }
    SoundMaster::Instance().MakeUnsortedSound(kReleaseSound, kSoundPitch, 1);
    ShowFrame(0);
    Busy = false;
}
