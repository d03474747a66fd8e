#include "game/menus/MenuAtWork.h"

#include "engine/core/World.h"
#include "game/achievements/AchievementMenuScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"

bool MenuAtWork() {
    const CrateluneBusyScript* lock = CrateluneBusyScript::Find();
    const CrateluneMenuOrganiserScript* organiser = CrateluneMenuOrganiserScript::Find();
    const auto* achievements = eng::World::Current().FindComponent<AchievementMenuScript>();
    // The main menu has no screen yet while its title and landscape come in.
    const bool menuOpening = organiser && (organiser->Busy || organiser->CurrentMenuString.empty());
    return (lock && lock->Busy) || menuOpening || (achievements && achievements->Busy);
}
