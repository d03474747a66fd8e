#pragma once
#include <cstdint>
#include <string>

#include "game/menus/CrateluneButtonScript.h"

// The leaderboard screen's buttons. Each plays the button sound as it acts and, but for the back
// button (whose scene goes), hands the input lock back when done.

// Back to the main menu through the wipe; the device's back key presses it too.
class LeaderBoardBackButtonScript : public CrateluneButtonScript {
public:
    static constexpr const char* kMenuScene = "CrateluneMenuScene";

    LeaderBoardBackButtonScript() { TakesBackKey = true; }
    void SetSprites() override;
    void Activate() override;
};

// Shows the board named on it and switches to the other one; ignored while the list is built or
// scrolls.
class LeaderBoardCurrentHiscoreButtonScript : public CrateluneButtonScript {
public:
    std::string HiscoreShowingString;  // "Classic" or "Marathon": the board shown

    void SetSprites() override;
    void Activate() override;

private:
    void ShowBoardPicture();
    eng::Routine SwitchRoutine();
};

// Scrolls so that the player's own row is the fifth.
class LeaderBoardMyPositionButtonScript : public CrateluneButtonScript {
public:
    void SetSprites() override;
    void Activate() override;
};

// Scrolls by MoveAmount places (-10, -1, 1 or 10).
class LeaderBoardMoveButtonScript : public CrateluneButtonScript {
public:
    std::int32_t MoveAmount = 1;

    // The amount and its arrows: up for towards the top of the board, doubled for ten.
    void SetMoveIntAndSprites(std::int32_t moveAmount);
    void Activate() override;
};
