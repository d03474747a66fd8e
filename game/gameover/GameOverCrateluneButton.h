#pragma once
#include <string>

#include "game/menus/CrateluneButtonScript.h"

// "PlayAgain" starts the same mode again; "Menu" returns to the main menu.
class GameOverCrateluneButton : public CrateluneButtonScript {
public:
    static constexpr const char* kPlayAgain = "PlayAgain";
    static constexpr const char* kMenu = "Menu";

    std::string ButtonString;
    void SetUp(const std::string& buttonString);

protected:
    void Activate() override;
};
