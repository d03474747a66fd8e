#pragma once
#include <string>

#include "game/menus/CrateluneButtonScript.h"

// Switches the main menu between Classic and Marathon: its pictures name the mode, the hiscore
// label follows it, and the choice is saved at once.
class ClassicModeButtonScript : public CrateluneButtonScript {
public:
    static constexpr float kBoinkSeconds = 0.25f;
    static constexpr float kBoinkFirstBounce = 0.5f;

    void SetSprites() override;
    void Activate() override;

    // Classic and Marathon swap; anything else becomes Marathon.
    static std::string NextMode(const std::string& mode);

private:
    eng::Routine SwitchModeRoutine();
};
