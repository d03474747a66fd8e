#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class SelectabilityGuruScript;
class BoxCheckerScript;
class ChancellorOfTheBoxCheckerScript;
class ValidPlacementScript;
class GameOverScript;

// Drops every loose tile down its column onto row 0 or onto the box below it, then runs the box
// checks and decides what follows. Busy while a drop runs.
class BoxDropScript : public eng::Component {
public:
    // The no-more-moves drop greys the falling tiles and smashes any box it makes, then drops again.
    static constexpr int kNoMovesDrop = 0;
    // The drop after a smash leaves tiles and boxes as they are.
    static constexpr int kAfterSmashDrop = 1;

    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    ChancellorOfTheBoxCheckerScript* _ChancellorOfTheBoxCheckerScript = nullptr;
    ValidPlacementScript* _ValidPlacementScript = nullptr;
    GameOverScript* _GameOverScript = nullptr;
    bool Busy = false;
    std::int32_t AmountStillDropping = 0;  // tiles still falling
    bool Concede = false;                  // a drop ended with the board still jammed

    void Awake() override;

    // NumberOfUpgrades: that many of the first moved tiles are upgraded once as they land.
    void DropBoxesDown(int DropType, int NumberOfUpgrades);
    // One falling tile has landed.
    void MinusOneDropper() { --AmountStillDropping; }

    // The row the loose tile at (x, y) falls to: down past the free cells below it, never into a box.
    int LandingRow(int x, int y) const;

private:
    eng::Routine DropBoxesDownRoutine(int DropType, int NumberOfUpgrades);
};
