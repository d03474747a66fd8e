#pragma once
#include <string>

#include "game/menus/MenuSceneChangeButtonScript.h"

namespace eng {
class TextLabel;
}

// Offers the interrupted game on the main screen, naming its mode and score; a tap rebuilds it.
class ContinueGameButtonScript : public MenuSceneChangeButtonScript {
public:
    eng::TextLabel* Label = nullptr;

    void SetSprites() override;
    void FadeExtraStuffOut() override;
    void FadeTextIn() override;

    // "Continue your game", then the mode and the score.
    static std::string Caption(const std::string& mode, int score);

protected:
    const char* SceneName() const override { return "MainGame"; }
    void BeforeSceneChange() override;
};
