#pragma once
#include "game/menus/CrateluneButtonScript.h"

// A menu button that leaves the menu: it hides the screen (keeping its buttons), waits for it,
// sets what the next scene needs, plays the button sound and changes scene. The input lock stays
// set, since the scene goes; a scene that is not there lets it go instead.
class MenuSceneChangeButtonScript : public CrateluneButtonScript {
public:
    void Activate() override;

protected:
    virtual const char* SceneName() const = 0;
    // Just before the scene changes: the mode of the next game, for instance.
    virtual void BeforeSceneChange() {}

private:
    eng::Routine ChangeSceneRoutine();
};

// Starts the mode chosen on the menu; the press sends a fizzy ring out from under the button.
class ClassicPlayButtonScript : public MenuSceneChangeButtonScript {
public:
    static constexpr float kFizzDrop = 0.2f;

    void SetSprites() override;
    void ButtonDownEffect() override;

protected:
    const char* SceneName() const override { return "MainGame"; }
    void BeforeSceneChange() override;
};

// The practice game.
class ClassicTutorialButtonScript : public MenuSceneChangeButtonScript {
public:
    void SetSprites() override;

protected:
    const char* SceneName() const override { return "MainGame"; }
    void BeforeSceneChange() override;
};

// The scripted tutorial that shows a new player the moves, hand and texts.
class HowToPlayButtonScript : public MenuSceneChangeButtonScript {
public:
    void SetSprites() override;

protected:
    const char* SceneName() const override { return "MainGame"; }
    void BeforeSceneChange() override;
};

class ClassicLeaderBoardButtonScript : public MenuSceneChangeButtonScript {
public:
    void SetSprites() override;

protected:
    const char* SceneName() const override { return "LeaderBoard"; }
};
