#include "game/progression/PausePlayFromPracticeButton.h"

#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/setup/Master.h"

void BasicPlayFromPracticeButton::SetUpInGeneral() {
    LoadPictures(AssetNames::SpriteSets::PlayFromPracticeButtonSprites);
}

void BasicPlayFromPracticeButton::Activate() {
    if (!Master::Instance) return;
    Master::Instance->ModeSetForGame = Modes::Classic;
    Master::Instance->ChangeScene("MainGame");
}
