#include "game/board/CreateEmptySpacesScript.h"

#include "engine/core/Templates.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/presentation/Mover.h"
#include "game/setup/BusyScript.h"

void CreateEmptySpacesScript::Awake() {
    SGS = GetComponent<SelectabilityGuruScript>();
    _BusyScript = GetComponent<BusyScript>();
}

void CreateEmptySpacesScript::CreateEmptySpaces(eng::Object* BaseUITrans) {
    StartRoutine(CreateEmptySpacesRoutine(BaseUITrans));
}

eng::Routine CreateEmptySpacesScript::CreateEmptySpacesRoutine(eng::Ref<eng::Object> BaseUITrans) {
    Busy = true;
    SGS->EmptySpaceSczs = {};
    for (int x = 0; x < Grid::Size; ++x) {
        for (int y = 0; y < Grid::Size; ++y) {
            const eng::Vec3 at = Grid::SpacePosition(x, y);
            eng::Object* space = eng::Templates::Create(AssetNames::Templates::EmptySpaceGO, at, BaseUITrans.get());
            auto* ess = space->GetComponent<EmptySpaceScript>();
            SGS->EmptySpaceSczs[x][y] = ess;
            ess->XPos = x;
            ess->YPos = y;
            ess->SetScripts(SGS, _BusyScript);
            ess->SetPositionVec(at.x, at.y, at.z);
            // Each space pops in: the grid builds itself before the player's eyes.
            space->LocalScale = {0, 0, 1};
            Mover::Instance().BoinkToSize(space, {1, 1, 1}, 0.3f, 1.2f, 0.6f);
        }
        co_await eng::WaitSeconds(kColumnPause);
    }
    Busy = false;
}
