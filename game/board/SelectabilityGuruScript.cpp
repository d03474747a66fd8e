#include "game/board/SelectabilityGuruScript.h"

#include <vector>

#include "engine/core/Templates.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/presentation/CameraShakeScript.h"
#include "game/presentation/Effects.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/setup/Master.h"

void SelectabilityGuruScript::Awake() {
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _BoxDropScript = GetComponent<BoxDropScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _ValidPlacementScript = GetComponent<ValidPlacementScript>();
    _ChancellorOfTheBoxCheckerScript = GetComponent<ChancellorOfTheBoxCheckerScript>();
    _ClassicInGameLevelingScript = GetComponent<ClassicInGameLevelingScript>();
    _GameObjectiveScript = GetComponent<GameObjectiveScript>();
}

EmptySpaceScript* SelectabilityGuruScript::SpaceAt(int X, int Y) const {
    return Grid::OnGrid(X, Y) ? EmptySpaceSczs[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)].get()
                              : nullptr;
}

bool SelectabilityGuruScript::IsTileValid(int X, int Y) const { return Grid::OnGrid(X, Y); }

bool SelectabilityGuruScript::IsTileFree(int X, int Y) const {
    const EmptySpaceScript* space = SpaceAt(X, Y);
    return space && !space->Occupied;
}

bool SelectabilityGuruScript::IsTileOccupiedAndNotBoxed(int X, int Y) const {
    const EmptySpaceScript* space = SpaceAt(X, Y);
    return space && space->Occupied && !space->Boxed;
}

template <bool (SelectabilityGuruScript::*Test)(int, int) const>
AIBitboard::Board SelectabilityGuruScript::SpacesWhere() const {
    AIBitboard::Board spaces = 0;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            if ((this->*Test)(x, y)) spaces |= AIBitboard::SpaceBit(x, y);
    return spaces;
}

AIBitboard::Board SelectabilityGuruScript::FreeSpaces() const {
    return SpacesWhere<&SelectabilityGuruScript::IsTileFree>();
}

AIBitboard::Board SelectabilityGuruScript::LooseTiles() const {
    return SpacesWhere<&SelectabilityGuruScript::IsTileOccupiedAndNotBoxed>();
}

bool SelectabilityGuruScript::IsTileHolding3X3Box(int X, int Y) const {
    const EmptySpaceScript* space = SpaceAt(X, Y);
    const BigBoxScript* box = space && space->HoldsBigBox ? space->BigBoxScriptOccupying.get() : nullptr;
    return box && box->GetBigBoxName() == "3X3Standard";
}

void SelectabilityGuruScript::RemoveBoxFromEmptySpaceWithoutScoring(int X, int Y) {
    EmptySpaceScript* space = SpaceAt(X, Y);
    if (!space) return;
    if (BigBoxScript* box = space->BigBoxScriptOccupying.get()) _BoxCheckerScript->RemoveBigBoxFromList(box);
    space->DestroyAndNullBigBoxOccupying();
}

void SelectabilityGuruScript::ClearAllSpaces() { StartRoutine(ClearAllSpacesRoutine()); }

eng::Routine SelectabilityGuruScript::ClearAllSpacesRoutine() {
    BurnClearing = true;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            if (EmptySpaceScript* space = SpaceAt(x, y);
                space && space->BurnClearSpace(AssetNames::Templates::BoxBurnPE))
                co_await eng::WaitSeconds(kBurnPause);
    BurnClearing = false;
}

void SelectabilityGuruScript::ActivatePlayableShape(PlayableShapeScript* pss) {
    CurrentPSS = pss;
    PlayableShapeSelected = true;
    IsPlacementValid = false;
    // A box under the dragged shape must not take the pointer from the spaces beneath it.
    _BoxCheckerScript->TurnBigBoxCollidersOffTemporarily();
}

void SelectabilityGuruScript::CheckSelectability(EmptySpaceScript* ess) {
    ResetSelectabilityTiles();
    CurrentESS = ess;
    IsPlacementValid = false;
    const PlayableShapeScript* shape = CurrentPSS.get();
    if (!shape || !ess) return;

    std::vector<EmptySpaceScript*> under;
    for (int x = 0; x < shape->OccupiedBools.Width(); ++x)
        for (int y = 0; y < shape->OccupiedBools.Height(); ++y) {
            if (!shape->OccupiedBools.At(x, y)) continue;
            const int tx = ess->XPos + x - shape->CentralX, ty = ess->YPos + y - shape->CentralY;
            if (IsTileFree(tx, ty)) under.push_back(SpaceAt(tx, ty));
        }
    IsPlacementValid = static_cast<int>(under.size()) == shape->NumberOfSquares;
    for (EmptySpaceScript* space : under) {
        space->SetSelectedBool(true);
        space->Invalid = !IsPlacementValid;
    }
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

bool SelectabilityGuruScript::ReadyToPlace(bool busy) {
    if (!IsPlacementValid || busy) return false;
    StartRoutine(PlacingShapeRoutine(CurrentESS, true));
    return true;
}

void SelectabilityGuruScript::AIPlaceShape(EmptySpaceScript* emptySpaceScript) {
    Busy = true;
    CurrentESS = emptySpaceScript;
    StartRoutine(PlacingShapeRoutine(emptySpaceScript, false));
}

eng::Routine SelectabilityGuruScript::PlacingShapeRoutine(eng::Ref<EmptySpaceScript> anchor, bool fromPivot) {
    if (PlayableShapeScript* shape = CurrentPSS.get(); shape && anchor) {
        const int dx = anchor->XPos - (fromPivot ? shape->CentralX : 0);
        const int dy = anchor->YPos - (fromPivot ? shape->CentralY : 0);
        for (int x = 0; x < shape->OccupiedBools.Width(); ++x)
            for (int y = 0; y < shape->OccupiedBools.Height(); ++y)
                if (shape->OccupiedBools.At(x, y))
                    if (EmptySpaceScript* target = SpaceAt(dx + x, dy + y)) shape->MoveSingleBlockToSpace(x, y, target);
    }
    _GameObjectiveScript->AddShape();
    _ClassicInGameLevelingScript->ShapeLevelTick();
    DecideWhetherToMakeANewShape();
    PlayableShapeSelected = false;
    CurrentPSS.Reset();

    co_await eng::WaitSeconds(kChecksDelay);
    _ChancellorOfTheBoxCheckerScript->CheckAllBoxRelatedThings(true);
    co_await eng::WaitWhile([this] { return _ChancellorOfTheBoxCheckerScript->Busy; });
    _ValidPlacementScript->CheckIfThereIsAValidPlacement();
    ResetSelectabilityTiles();
    _NextShapeCreatorScript->CheckIfAllSlotsAreEmpty();
    SetGlobduleTiles();
    if (!fromPivot) Busy = false;
}

bool SelectabilityGuruScript::CheckSelectability(int X, int Y, int ShapeNumber) const {
    const PlayableShapeScript* shape =
        _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(ShapeNumber)].get();
    if (!shape) return false;
    for (const ShapeGrid& turn : shape->GetBoolRotations()) {
        int fits = 0;
        for (int j = 0; j < turn.Width(); ++j)
            for (int k = 0; k < turn.Height(); ++k)
                if (turn.At(j, k) && IsTileFree(X + j, Y + k)) ++fits;
        if (fits == shape->NumberOfSquares) return true;
    }
    return false;
}

void SelectabilityGuruScript::DecideWhetherToMakeANewShape() {
    const PlayableShapeScript* shape = CurrentPSS.get();
    if (shape) _NextShapeCreatorScript->CreateNextShape(shape->ArrayNumber, true);
}

namespace {
constexpr float kTileLandShake = 0.025f;
}

void SelectabilityGuruScript::CreateTileLandPE(EmptySpaceScript* ess) {
    CreateEffect(SingleTileLandPE, ess->GetObject()->Position());
    CameraShakeScript::Instance().ShakeCamera(kTileLandShake);
}

int SelectabilityGuruScript::MoveAllTilesDown() {
    int emptyRows = 0;
    for (; emptyRows < Grid::Size; ++emptyRows) {
        bool rowEmpty = true;
        for (int x = 0; x < Grid::Size; ++x) rowEmpty = rowEmpty && !SpaceAt(x, emptyRows)->Occupied;
        if (!rowEmpty) break;
    }
    if (emptyRows == 0 || emptyRows == Grid::Size) return emptyRows;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 1; y < Grid::Size; ++y) {
            EmptySpaceScript* space = SpaceAt(x, y);
            if (space->GetSBSOccupying())
                space->MoveCurrentBoxToDifferentOne(SpaceAt(x, y - emptyRows), _BoxDropScript, false, false);
        }
    return emptyRows;
}

void SelectabilityGuruScript::SetGlobduleTiles() {
    if (!Master::Instance || !Master::Instance->GlobduleMode) return;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            if (EmptySpaceScript* space = SpaceAt(x, y)) space->SetGlobdule();
}
