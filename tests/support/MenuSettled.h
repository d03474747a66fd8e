#pragma once
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"

// The main menu has brought in its title, its landscape and a screen of buttons, and takes taps.
inline bool MenuSettled() {
    const CrateluneMenuOrganiserScript* organiser = CrateluneMenuOrganiserScript::Find();
    return organiser && !organiser->CurrentMenuString.empty() && !organiser->Busy && CrateluneBusyScript::Exists() &&
           !CrateluneBusyScript::Instance().Busy;
}

// Runs frames through `run` until the menu has settled; false if it has not within ten seconds.
template <class RunFrame>
bool RunUntilMenuSettled(RunFrame run) {
    for (int frame = 0; frame < 600; ++frame) {
        if (MenuSettled()) return true;
        run();
    }
    return MenuSettled();
}
