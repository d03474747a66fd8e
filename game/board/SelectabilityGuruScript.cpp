#include "game/board/SelectabilityGuruScript.h"

#include "game/board/EmptySpaceScript.h"

void SelectabilityGuruScript::CheckSelectability(EmptySpaceScript* ess) {
    ResetSelectabilityTiles();
    CurrentESS = ess;
    IsPlacementValid = false;
}

void SelectabilityGuruScript::ResetSelectabilityTiles() {
    for (auto& column : EmptySpaceSczs)
        for (auto& space : column)
            if (space) {
                space->SetSelectedBool(false);
                space->Invalid = false;
            }
    IsPlacementValid = false;
}
