#include "game/gameover/GameOverCrateluneButton.h"

#include "game/common/AssetNames.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/setup/Master.h"

void GameOverCrateluneButton::SetUp(const std::string& buttonString) {
    ButtonString = buttonString;
    if (ButtonString == kPlayAgain)
        LoadSprites(AssetNames::SpriteSets::GameOverPlayAgainSprites);
    else if (ButtonString == kMenu)
        LoadSprites(AssetNames::SpriteSets::GameOverMenuSprites);
}

// The scene changes, so the input lock stays set; a button that does nothing lets it go.
void GameOverCrateluneButton::Activate() {
    if (!Master::Instance || (ButtonString != kPlayAgain && ButtonString != kMenu)) {
        CrateluneBusyScript::Instance().Busy = false;
    } else if (ButtonString == kPlayAgain) {
        ScreenTransitionMasterScript::Instance().ChangeScene("MainGame");
    } else if (ButtonString == kMenu) {
        Master::Instance->MenuString = "Classic";
        ScreenTransitionMasterScript::Instance().ChangeScene("CrateluneMenuScene");
    }
}
