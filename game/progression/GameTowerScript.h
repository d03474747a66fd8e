#pragma once
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "game/common/AssetNames.h"
#include "game/progression/TutorialTowerClass.h"

class SelectabilityGuruScript;
class ChancellorOfTheBoxCheckerScript;
class ValidPlacementScript;
class SingleBoxScript;
class SingleBoxDesignerClass;
class ShapeValueIntClass;

// Feeds a tower game: the pattern's rows wait above the grid, and whenever the bottom of the
// board is empty the board slides down and as many waiting rows drop in. Busy while that runs.
class GameTowerScript : public eng::Component {
public:
    using TileRow = std::array<eng::Ref<SingleBoxScript>, TutorialTowerClass::kColumns>;
    static constexpr int kWaitingRows = 6;
    // A new row is built this far above the grid and slides down to its waiting place.
    static constexpr int kBuildRow = 12;

    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    ChancellorOfTheBoxCheckerScript* _ChancellorOfTheBoxCheckerScript = nullptr;
    ValidPlacementScript* _ValidPlacementScript = nullptr;
    std::deque<TutorialTowerClass::Row> TowerIntList;  // pattern rows still to come, next first
    std::deque<TileRow> NextSixSingleBlockRows;        // waiting above the grid, lowest first
    const char* SingleBlockGO = AssetNames::Templates::SingleBlockGO;
    std::shared_ptr<SingleBoxDesignerClass> _SingleBoxDesignerClass;
    std::shared_ptr<TutorialTowerClass> _TutorialTowerClass;
    bool Busy = false;

    void Awake() override;

    // Takes the pattern and puts its first six rows in their waiting places.
    void CreateList(std::shared_ptr<TutorialTowerClass> tower);
    // Slides the board down over its empty bottom rows and drops in that many waiting rows.
    void CreateNextTowerRow();

    // The next shape the tower deals, taken off its list; null once the list is used up.
    std::shared_ptr<ShapeValueIntClass> TakeNextShape();
    int ShapesLeft() const;

    // World position of column `column` at grid row `row` (rows 6 and up wait above the grid).
    static eng::Vec3 CellPosition(int column, int row);

private:
    eng::Routine CreateNextTowerRowRoutine();
    // Builds the next pattern row as a waiting row at grid row `row`.
    void BuildRow(int row);
};
