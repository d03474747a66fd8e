#include "game/menus/MenuSceneChangeButtonScript.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/setup/Master.h"

void MenuSceneChangeButtonScript::Activate() {
    if (!Master::Instance || !eng::SceneManager::Has(SceneName())) {
        ReleaseInputLock();
        return;
    }
    StartRoutine(ChangeSceneRoutine());
}

eng::Routine MenuSceneChangeButtonScript::ChangeSceneRoutine() {
    MenuScreenHooks::Hide(false);
    co_await eng::WaitWhile([] { return MenuScreenHooks::Busy(); });
    if (!Master::Instance) {
        ReleaseInputLock();
        co_return;
    }
    BeforeSceneChange();
    PlayActionSound();
    ScreenTransitionMasterScript::Instance().ChangeScene(SceneName());
}

void ClassicPlayButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuPlaySprites); }

void ClassicPlayButtonScript::ButtonDownEffect() {
    eng::Vec3 at = ButtonTrans->Position();
    at.y -= kFizzDrop;
    eng::Templates::Create(AssetNames::Templates::FizzyCircleGO, at, nullptr);
}

// Any other menu mode leaves the mode of the next game as it was.
void ClassicPlayButtonScript::BeforeSceneChange() {
    const CrateluneMasterScript* menu = CrateluneMasterScript::Instance;
    if (!menu) return;
    if (menu->CurrentMenuMode == Modes::Classic || menu->CurrentMenuMode == Modes::Marathon)
        Master::Instance->ModeSetForGame = menu->CurrentMenuMode;
}

void ClassicTutorialButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuPracticeSprites); }

void ClassicTutorialButtonScript::BeforeSceneChange() { Master::Instance->ModeSetForGame = Modes::Practice; }

void HowToPlayButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuHowToPlaySprites); }

void HowToPlayButtonScript::BeforeSceneChange() { Master::Instance->ModeSetForGame = Modes::Tutorial01; }

void ClassicLeaderBoardButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuLeaderboardSprites); }
