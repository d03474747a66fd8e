#pragma once
#include "game/progression/BasicButtonScript.h"

// The practice guide's button: leaves practice for a real Classic game, saving nothing.
class BasicPlayFromPracticeButton : public BasicButtonScript {
protected:
    void SetUpInGeneral() override;
    void Activate() override;
};
