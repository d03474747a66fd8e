#pragma once
#include "engine/core/Lifetime.h"
#include "game/progression/BasicButtonScript.h"

class PauseMenuScript;

// A button of the pause menu; the menu links it when the menu is created.
class PauseMenuButton : public BasicButtonScript {
public:
    eng::Ref<PauseMenuScript> _PauseMenuScript;
    void SetUp(PauseMenuScript* pauseMenuScript);
};

// Closes the menu; the game resumes once it has faded out.
class BasicPauseResumeButton : public PauseMenuButton {
protected:
    void SetUpInGeneral() override;
    void Activate() override;
};

// Leaves the game for the main menu, counting a person's game in the lifetime statistics first.
class BasicPauseBackToMenuScript : public PauseMenuButton {
protected:
    void SetUpInGeneral() override;
    void Activate() override;
};
