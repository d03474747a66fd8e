#include "game/boxes/BoxCheckerScript.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/GridGeometry.h"
#include "game/presentation/CameraShakeScript.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"

namespace {

// The spaces that the grid's set cells cover with its cell (0, 0) on `anchor`; the grid lies on the board.
AIBitboard::Board SpacesOf(const ShapeGrid& grid, Vec2Int anchor) {
    AIBitboard::Board spaces = 0;
    for (int i = 0; i < grid.Width(); ++i)
        for (int j = 0; j < grid.Height(); ++j)
            if (grid.At(i, j)) spaces |= AIBitboard::SpaceBit(anchor.x + i, anchor.y + j);
    return spaces;
}

}  // namespace

void BoxCheckerScript::Awake() {
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxEvolutionScript = GetComponent<BoxEvolutionScript>();
    _BoxDropScript = GetComponent<BoxDropScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _GameObjectiveScript = GetComponent<GameObjectiveScript>();
    _ClassicInGameLevelingScript = GetComponent<ClassicInGameLevelingScript>();
    _BusyScript = GetComponent<BusyScript>();
    for (std::size_t k = 0; k < kRectangles.size(); ++k) {
        MainCheckingBoolGroup[k] = BigBoxBoolClass::GetBoolRange(kRectangles[k].x, kRectangles[k].y);
        for (const Vec2Int anchor : AnchorsInOrder(kRectangles[k].x, kRectangles[k].y))
            ScanOrder.push_back({static_cast<int>(k), anchor, SpacesOf(MainCheckingBoolGroup[k], anchor)});
    }
    KnowCollaborators();
}

void BoxCheckerScript::Start() {
    BBC.SetUp();
    // Scene services are all awake by the first Start, whatever order the scene made them in.
    _CameraShakeScript = &CameraShakeScript::Instance();
    KnowCollaborators();
}

std::vector<Vec2Int> BoxCheckerScript::AnchorsInOrder(int W, int H) {
    const int right = Grid::Size - W, top = Grid::Size - H;
    std::vector<Vec2Int> anchors;
    const auto add = [&anchors](int x, int y) {
        if (std::find(anchors.begin(), anchors.end(), Vec2Int{x, y}) == anchors.end()) anchors.push_back({x, y});
    };
    add(0, 0);
    add(0, top);
    add(right, top);
    add(right, 0);
    for (int y = 1; y < top; ++y) add(0, y);
    for (int x = 1; x < right; ++x) add(x, top);
    for (int y = 1; y < top; ++y) add(right, y);
    for (int x = 1; x < right; ++x) add(x, 0);
    for (int x = 1; x < right; ++x)
        for (int y = 1; y < top; ++y) add(x, y);
    return anchors;
}

void BoxCheckerScript::CheckAllBoxes() {
    Busy = true;
    StartRoutine(CheckBoxesRoutine());
}

eng::Routine BoxCheckerScript::CheckBoxesRoutine() {
    // Only rectangles whose spaces are all loose tiles are tested. The board changes only while a
    // box forms, so it is read again after each; and a standing box refuses every rectangle, so
    // the pass ends as soon as one stands (the tests have no effects of their own).
    for (std::size_t next = 0; next < ScanOrder.size() && BigBoxList.empty(); ++next) {
        const AIBitboard::Board loose = _SelectabilityGuruScript->LooseTiles();
        while (next < ScanOrder.size() && (ScanOrder[next].spaces & ~loose)) ++next;
        if (next == ScanOrder.size()) break;
        const Candidate& found = ScanOrder[next];
        if (MainCheckSpaceCanTurnIntoBigBox(found.anchor.x, found.anchor.y, found.rectangle))
            co_await eng::WaitWhile([this] { return MakingBigBox; });
    }
    Busy = false;
}

bool BoxCheckerScript::MainCheckSpaceCanTurnIntoBigBox(int X, int Y, int BoxToCheck) {
    const ShapeGrid& rectangle = MainCheckingBoolGroup[static_cast<std::size_t>(BoxToCheck)];
    for (int i = 0; i < rectangle.Width(); ++i)
        for (int j = 0; j < rectangle.Height(); ++j)
            if (rectangle.At(i, j) && !_SelectabilityGuruScript->IsTileOccupiedAndNotBoxed(X + i, Y + j)) return false;
    // One box at a time: a second filled area waits until this one is smashed.
    if (!BigBoxList.empty()) return false;
    StartRoutine(TurnIntoBigBoxRoutine(X, Y));
    return true;
}

void BoxCheckerScript::BoolGroupToCheck(int BoxToCheck) {
    constexpr int kSides[] = {3, 4, 5, 6};
    if (BoxToCheck < 0 || BoxToCheck > 3) {
        CheckingBoolGroup = ShapeGrid();
        NumberOfTrues = 0;
        return;
    }
    const int side = kSides[BoxToCheck];
    CheckingBoolGroup = BigBoxBoolClass::GetBoolRange(side, side);
    NumberOfTrues = side * side;
}

void BoxCheckerScript::KnowCollaborators() {
    collaborators_ = std::make_shared<const BigBoxScripts>(BigBoxScripts{
        _SelectabilityGuruScript, this, _BoxEvolutionScript, _ScoreScript, _CameraShakeScript, _BoxDropScript,
        _SkillScalerScript, _GameObjectiveScript, _ConveyorBeltScript, _ClassicInGameLevelingScript, _BusyScript});
}

eng::Routine BoxCheckerScript::TurnIntoBigBoxRoutine(int X, int Y) {
    MakingBigBox = true;
    // Whatever rectangle matched, a box is born 3 × 3 at its anchor; growth does the rest.
    BoolGroupToCheck(0);
    TileRecords records;
    records.reserve(static_cast<std::size_t>(NumberOfTrues));
    for (int i = 0; i < CheckingBoolGroup.Width(); ++i)
        for (int j = 0; j < CheckingBoolGroup.Height(); ++j)
            if (_SelectabilityGuruScript->IsTileOccupiedAndNotBoxed(X + i, Y + j))
                records.push_back(_SelectabilityGuruScript->EmptySpaceSczs[X + i][Y + j]->DestroySBSOccupying(true));

    EmptySpaceScript* anchor = _SelectabilityGuruScript->EmptySpaceSczs[X][Y].get();
    eng::Object* boxObject =
        eng::Templates::Create(BigBoxGO, anchor->GetObject()->Position(), anchor->GetObject()->Parent());
    eng::Ref<BigBoxScript> box = boxObject->GetComponent<BigBoxScript>();
    AddBigBoxToList(box.get());
    box->SetAllBigBoxValues(X, Y, "3X3Standard", Collaborators(), &BBC, records, ScoreTextGO, 3, 3,
                            _BoxEvolutionScript->CheckForQuickness(3, 3, X, Y));

    while (box && box->Busy) co_await eng::NextFrame();
    MakingBigBox = false;
}

void BoxCheckerScript::SetScoreScript(ScoreScript* scoreScript) {
    _ScoreScript = scoreScript;
    KnowCollaborators();
}

void BoxCheckerScript::SetConveyorBeltScript(ConveyorBeltScript* conveyorBeltScript) {
    _ConveyorBeltScript = conveyorBeltScript;
    KnowCollaborators();
}

void BoxCheckerScript::AddBigBoxToList(BigBoxScript* box) { BigBoxList.emplace_back(box); }

void BoxCheckerScript::RemoveBigBoxFromList(BigBoxScript* box) {
    std::erase_if(BigBoxList, [box](const eng::Ref<BigBoxScript>& entry) { return entry.get() == box; });
}

void BoxCheckerScript::SetColliders(bool on) {
    for (const auto& box : BigBoxList)
        if (box) box->SetCollider(on);
}

void BoxCheckerScript::TurnBigBoxCollidersOffTemporarily() {
    SetColliders(false);
    StartRoutine(CollidersBackOnRoutine());
}

eng::Routine BoxCheckerScript::CollidersBackOnRoutine() {
    co_await eng::WaitWhile([this] { return _SelectabilityGuruScript->PlayableShapeSelected; });
    SetColliders(true);
}
