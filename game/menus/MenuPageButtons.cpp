#include "game/menus/MenuPageButtons.h"

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/common/AssetNames.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/presentation/PEControlScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/setup/Master.h"

void CrateluneInfoButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuInfoSprites); }

void CrateluneInfoButtonScript::Activate() {
    if (!MenuScreenHooks::Switch("Info")) ReleaseInputLock();
}

void CrateluneSettingsAchievementButtonScript::SetSprites() {
    LoadSprites(AssetNames::SpriteSets::MenuAchievementSprites);
}

void CrateluneSettingsAchievementButtonScript::Start() {
    const AchievementMasterScript* achievements = AchievementMasterScript::Instance;
    if (!achievements || !achievements->AreThereAnyStarsToCollect()) return;
    eng::Object* sparkle = eng::Templates::Create(AssetNames::Templates::CollectStarForMenuPE, ButtonTrans);
    sparkle->LocalPosition = {};
    _PEControlScript = sparkle->GetComponent<PEControlScript>();
}

void CrateluneSettingsAchievementButtonScript::Activate() {
    if (_PEControlScript) _PEControlScript->FizzleOut();
    if (!MenuScreenHooks::Switch("Achievements")) ReleaseInputLock();
}

void CrateluneSettingsCosmeticMenuButtonScript::SetSprites() {
    LoadSprites(AssetNames::SpriteSets::MenuCosmeticSprites);
}

void CrateluneSettingsCosmeticMenuButtonScript::Activate() {
    if (!MenuScreenHooks::Switch("Cosmetics")) ReleaseInputLock();
}

void CrateluneExitAchievementMenuButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuCloseSprites); }

void CrateluneExitAchievementMenuButtonScript::Activate() {
    if (!MenuScreenHooks::Call(&MenuScreenHooks::SwitchToClassicFromAchievementMenu)) ReleaseInputLock();
}

void CrateluneExitCosmeticMenuButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuCloseSprites); }

void CrateluneExitCosmeticMenuButtonScript::Activate() {
    if (!MenuScreenHooks::Call(&MenuScreenHooks::SwitchToClassicFromCosmeticMenu)) ReleaseInputLock();
}

void CrateluneBuddyBackButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuBackSprites); }

// The menu scene leaves the lock behind with the scene it leaves.
void CrateluneBuddyBackButtonScript::Activate() {
    if (!Master::Instance) {
        ReleaseInputLock();
        return;
    }
    Master::Instance->MenuString = "MainMenu";
    ScreenTransitionMasterScript::Instance().ChangeScene("CrateluneMenuScene");
}

void CrateluneExitGameScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::MenuExitGameSprites); }

void CrateluneExitGameScript::Activate() { ScreenTransitionMasterScript::Instance().ExitGame(); }
