#include "game/progression/PausePlayFromPracticeButton.h"

#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/setup/Master.h"

void BasicPlayFromPracticeButton::SetUpInGeneral() {
    LoadPictures(AssetNames::SpriteSets::PlayFromPracticeButtonSprites);
}

void BasicPlayFromPracticeButton::Activate() {
    if (!Master::Instance) return;
    Master::Instance->ModeSetForGame = Modes::Classic;
    ScreenTransitionMasterScript::Instance().ChangeScene("MainGame");
}
