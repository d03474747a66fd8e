#include "app/StateDump.h"

#include "app/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"

namespace {

// spaces[x][y], as the grid is indexed.
std::string Spaces(const SelectabilityGuruScript* sgs) {
    std::string out = "[";
    for (int x = 0; x < 6; ++x) {
        if (x) out += ',';
        out += '[';
        for (int y = 0; y < 6; ++y) {
            const EmptySpaceScript* s = sgs ? sgs->EmptySpaceSczs[x][y].get() : nullptr;
            const SingleBoxScript* tile = s ? s->GetSBSOccupying() : nullptr;
            Json j;
            j.Bool("occupied", s && s->Occupied).Bool("boxed", s && s->Boxed).Bool("anchor", s && s->HoldsBigBox);
            j.Number("value", tile ? tile->ValueReference : 0);
            if (y) out += ',';
            out += j.Close();
        }
        out += "]";
    }
    return out + "]";
}

}  // namespace

std::string DumpState() {
    eng::World& world = eng::World::Current();
    const auto* skill = world.FindComponent<SkillScalerScript>();
    const auto* busy = world.FindComponent<BusyScript>();
    Json j;
    j.String("scene", eng::SceneManager::ActiveScene());
    j.String("mode", Master::Instance ? Master::Instance->ModeSetForGame : "");
    if (skill) {
        j.Number("level", skill->CurrentLevel);
        j.Bool("GameInMotion", skill->GameInMotion).Bool("GamePaused", skill->GamePaused);
    }
    if (busy) j.Bool("BUSY", busy->BUSY);
    j.Raw("spaces", Spaces(world.FindComponent<SelectabilityGuruScript>()));
    return j.Close();
}
