#include "game/progression/GameTowerScript.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/GridGeometry.h"
#include "game/gameover/GameOverScript.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/SkillScalerScript.h"

namespace {
// The rows slide as a dropping tile falls: from rest, gaining a unit per frame each second.
constexpr float kSlideStartSpeed = 0;
constexpr float kSlideAcceleration = 1;
constexpr float kSlideTopSpeed = 1;
}  // namespace

void GameTowerScript::Awake() {
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _ChancellorOfTheBoxCheckerScript = GetComponent<ChancellorOfTheBoxCheckerScript>();
    _ValidPlacementScript = GetComponent<ValidPlacementScript>();
    _SingleBoxDesignerClass = std::make_shared<SingleBoxDesignerClass>();
    _SingleBoxDesignerClass->SetUp(GetComponent<SkillScalerScript>());
}

eng::Vec3 GameTowerScript::CellPosition(int column, int row) { return Grid::SpacePosition(column, row); }

void GameTowerScript::CreateList(std::shared_ptr<TutorialTowerClass> tower) {
    _TutorialTowerClass = std::move(tower);
    TowerIntList.clear();
    NextSixSingleBlockRows.clear();
    if (!_TutorialTowerClass) return;
    TowerIntList.assign(_TutorialTowerClass->TowerIntSetUp.begin(), _TutorialTowerClass->TowerIntSetUp.end());
    for (int k = 0; k < kWaitingRows; ++k) BuildRow(Grid::Size + k);
}

void GameTowerScript::BuildRow(int row) {
    if (TowerIntList.empty()) return;
    TileRow tiles;
    const TutorialTowerClass::Row& pattern = TowerIntList.front();
    for (int c = 0; c < TutorialTowerClass::kColumns; ++c) {
        const int value = pattern[static_cast<std::size_t>(c)];
        if (value <= 0) continue;
        const eng::Vec3 at = CellPosition(c, row);
        auto* tile = eng::Templates::Create(SingleBlockGO, at, nullptr)->GetComponent<SingleBoxScript>();
        tile->SetSingleBoxValuesForTower(at.x, at.y, at.z, value, _SingleBoxDesignerClass,
                                         SingleBoxDesignerClass::BrickWall);
        tiles[static_cast<std::size_t>(c)] = tile;
    }
    NextSixSingleBlockRows.push_back(std::move(tiles));
    TowerIntList.pop_front();
}

void GameTowerScript::CreateNextTowerRow() {
    // One change at a time: a second request while the board slides would drop rows twice. Once
    // the game is over its boxes smash for the score alone; the board stays as it falls.
    if (Busy) return;
    if (const GameOverScript* over = GetComponent<GameOverScript>(); over && over->GameOverOccuring) return;
    StartRoutine(CreateNextTowerRowRoutine());
}

eng::Routine GameTowerScript::CreateNextTowerRowRoutine() {
    const int n = _SelectabilityGuruScript->MoveAllTilesDown();
    if (n == 0) co_return;
    Busy = true;

    for (int i = 0; i < n && !NextSixSingleBlockRows.empty(); ++i) {
        const TileRow& row = NextSixSingleBlockRows.front();
        for (int c = 0; c < TutorialTowerClass::kColumns; ++c)
            if (SingleBoxScript* tile = row[static_cast<std::size_t>(c)].get())
                tile->DropToEmptySpace(
                    _SelectabilityGuruScript
                        ->EmptySpaceSczs[static_cast<std::size_t>(c)][static_cast<std::size_t>(Grid::Size - n + i)]
                        .get(),
                    nullptr, false, false, true);
        NextSixSingleBlockRows.pop_front();
    }
    for (int i = 0; i < n; ++i) BuildRow(kBuildRow + i);

    std::vector<int> slides;
    for (std::size_t k = 0; k < NextSixSingleBlockRows.size(); ++k)
        for (int c = 0; c < TutorialTowerClass::kColumns; ++c)
            if (SingleBoxScript* tile = NextSixSingleBlockRows[k][static_cast<std::size_t>(c)].get())
                slides.push_back(Mover::Instance().MoveToPointAccelerate(
                    tile->GetObject(), CellPosition(c, Grid::Size + static_cast<int>(k)), kSlideStartSpeed,
                    kSlideAcceleration, kSlideTopSpeed));
    co_await eng::WaitWhile([&slides] { return std::any_of(slides.begin(), slides.end(), TweenRunning); });

    // Asked from inside a running check sequence, that sequence's own passes follow this step and
    // its caller checks the moves; starting another would wait on the one that waits on us.
    if (!_ChancellorOfTheBoxCheckerScript->Busy) {
        _ChancellorOfTheBoxCheckerScript->CheckAllBoxRelatedThings(false);
        co_await eng::WaitWhile([this] { return _ChancellorOfTheBoxCheckerScript->Busy; });
        _ValidPlacementScript->CheckIfThereIsAValidPlacement();
    }
    Busy = false;
}

std::shared_ptr<ShapeValueIntClass> GameTowerScript::TakeNextShape() {
    if (!_TutorialTowerClass || _TutorialTowerClass->Shapes.empty()) return nullptr;
    std::shared_ptr<ShapeValueIntClass> next = _TutorialTowerClass->Shapes.front();
    _TutorialTowerClass->Shapes.erase(_TutorialTowerClass->Shapes.begin());
    return next;
}

int GameTowerScript::ShapesLeft() const {
    return _TutorialTowerClass ? static_cast<int>(_TutorialTowerClass->Shapes.size()) : 0;
}
