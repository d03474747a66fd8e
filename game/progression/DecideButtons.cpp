#include "game/progression/DecideButtons.h"

#include "game/common/AssetNames.h"
#include "game/gameover/GameOverContinueMenuScript.h"

void DecideButtonScript::Answer(bool continueGame) {
    if (_GameOverContinueMenuScript) _GameOverContinueMenuScript->UnSummon(continueGame);
}

void DecideContinueButtonScript::SetUpInGeneral() { LoadPictures(AssetNames::SpriteSets::ContinueButtonSprites); }

void DecideGameOverButtonScript::SetUpInGeneral() { LoadPictures(AssetNames::SpriteSets::GiveUpButtonSprites); }
