#include "game/progression/DecideButtons.h"

#include "game/progression/GameOverContinueMenuScript.h"

void DecideButtonScript::Answer(bool continueGame) {
    if (_GameOverContinueMenuScript) _GameOverContinueMenuScript->UnSummon(continueGame);
}

void DecideContinueButtonScript::SetUpInGeneral() { LoadPictures("Sprites/Buttons/ContinueButtonSprites"); }

void DecideGameOverButtonScript::SetUpInGeneral() { LoadPictures("Sprites/Buttons/GiveUpButtonSprites"); }
