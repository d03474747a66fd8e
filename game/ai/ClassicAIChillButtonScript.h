#pragma once
#include "game/menus/MenuSceneChangeButtonScript.h"

// The main menu's watch button: the computer plays a game of the menu's mode.
class ClassicAIChillButtonScript : public MenuSceneChangeButtonScript {
public:
    void SetSprites() override;

protected:
    const char* SceneName() const override { return "MainGame"; }
    void BeforeSceneChange() override;
};
