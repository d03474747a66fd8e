#include "game/board/BoxDropScript.h"

#include <cstddef>

#include "engine/core/Lifetime.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/GridGeometry.h"
#include "game/gameover/GameOverScript.h"

namespace {
EmptySpaceScript* Space(const SelectabilityGuruScript& sgs, int x, int y) {
    return sgs.EmptySpaceSczs[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].get();
}
}  // namespace

void BoxDropScript::Awake() {
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _ChancellorOfTheBoxCheckerScript = GetComponent<ChancellorOfTheBoxCheckerScript>();
    _ValidPlacementScript = GetComponent<ValidPlacementScript>();
    _GameOverScript = GetComponent<GameOverScript>();
}

void BoxDropScript::DropBoxesDown(int DropType, int NumberOfUpgrades) {
    StartRoutine(DropBoxesDownRoutine(DropType, NumberOfUpgrades));
}

int BoxDropScript::LandingRow(int x, int y) const {
    int freeBelow = 0;
    for (int below = y - 1; below >= 0; --below) {
        const EmptySpaceScript* space = Space(*_SelectabilityGuruScript, x, below);
        if (space->Boxed) break;
        if (!space->Occupied) ++freeBelow;
    }
    return y - freeBelow;
}

eng::Routine BoxDropScript::DropBoxesDownRoutine(int DropType, int NumberOfUpgrades) {
    const bool Darken = DropType != kAfterSmashDrop;
    Busy = true;
    AmountStillDropping = 0;

    // Bottom-up, so each column keeps its order; a fall frees one cell below and fills another,
    // which leaves the count for the tiles above unchanged.
    int moved = 0;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 1; y < Grid::Size; ++y) {
            EmptySpaceScript* space = Space(*_SelectabilityGuruScript, x, y);
            if (!space->Occupied || space->Boxed) continue;
            const int landing = LandingRow(x, y);
            if (landing >= y) continue;
            ++AmountStillDropping;
            space->MoveCurrentBoxToDifferentOne(Space(*_SelectabilityGuruScript, x, landing), this, Darken,
                                                moved++ < NumberOfUpgrades);
        }
    co_await eng::WaitWhile([this] { return AmountStillDropping > 0; });

    _ChancellorOfTheBoxCheckerScript->CheckAllBoxRelatedThings(true);
    co_await eng::WaitWhile([this] { return _ChancellorOfTheBoxCheckerScript->Busy; });

    if (_BoxCheckerScript->BigBoxList.empty() || !Darken) {
        if (!_ValidPlacementScript->CheckIfThereIsAValidPlacement()) {
            Concede = true;
            if (ValidPlacementScript::JamIsPunished()) _GameOverScript->StartGameOver();
        }
        Busy = false;
        _SelectabilityGuruScript->SetGlobduleTiles();
        co_return;
    }

    // Boxes made of greyed tiles are worth next to nothing: smash them and drop again.
    while (!_BoxCheckerScript->BigBoxList.empty()) {
        const eng::Ref<BigBoxScript> first = _BoxCheckerScript->BigBoxList.front();
        if (first) first->BeginDestroyingSelf();
        do co_await eng::NextFrame();
        while (first);
    }
    DropBoxesDown(kNoMovesDrop, 0);
    _SelectabilityGuruScript->SetGlobduleTiles();
}
