#pragma once
#include "engine/core/Lifetime.h"
#include "game/progression/BasicButtonScript.h"

class GameOverContinueMenuScript;

// A button of the continue offer; the menu links it when the menu is created.
class DecideButtonScript : public BasicButtonScript {
public:
    eng::Ref<GameOverContinueMenuScript> _GameOverContinueMenuScript;
    void SetUp(GameOverContinueMenuScript* menu) { _GameOverContinueMenuScript = menu; }

protected:
    void Answer(bool continueGame);
};

// Watch the advertisement and play on.
class DecideContinueButtonScript : public DecideButtonScript {
protected:
    void SetUpInGeneral() override;
    void Activate() override { Answer(true); }
};

// End the game now.
class DecideGameOverButtonScript : public DecideButtonScript {
protected:
    void SetUpInGeneral() override;
    void Activate() override { Answer(false); }
};
