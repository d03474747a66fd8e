#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneService.h"
#include "game/common/AssetNames.h"
#include "game/leaderboard/SingleLeaderBoardStruct.h"

namespace eng {
class TextLabel;
}
class CrateluneButtonScript;
class IndividualLeaderBoardEntryScript;

// The leaderboard screen's controller: downloads a board, brings its rows in one by one with the
// screen's buttons after them, and scrolls the rows a place at a time towards where it is sent.
class LeaderBoardManipulatorScript : public eng::SceneService<LeaderBoardManipulatorScript> {
public:
    static constexpr int kRowPlaces = 15;
    static constexpr int kRowsShown = 10;
    // A board shorter than this does not scroll.
    static constexpr int kFewestToScroll = 10;
    // My position puts the player's row this many places below the top row's place number.
    static constexpr int kPlayerRowFromTop = 5;
    static constexpr float kBetweenRowsSeconds = 0.1f;
    static constexpr float kRowMoveSeconds = 0.25f;
    static constexpr float kBetweenStepsSeconds = 0.1f;
    static constexpr float kButtonScale = 1;
    static constexpr const char* kNoHiscoreLine = "No Hiscore for you";
    // What the player reads over an empty list.
    static constexpr const char* kUnreachableText = "Couldn't reach the leaderboard.\nTry again later!";
    static constexpr const char* kEmptyText = "No scores yet:\nbe the first!";
    static constexpr const char* kNoticeObject = "LeaderBoardNotice";

    std::string IndividualEntryGO = AssetNames::Templates::IndividualEntryGO;
    // Every button made, in the order made.
    std::vector<eng::Ref<CrateluneButtonScript>> ButtonScripts;
    std::string MyPositionButtonGO = AssetNames::Templates::MyPositionButtonGO;
    std::string BackButtonGO = AssetNames::Templates::LeaderBoardBackButtonGO;
    std::string CurrentHiscoreButtonGO = AssetNames::Templates::CurrentHiscoreButtonGO;
    std::string MoveLeaderBoardButtonGO = AssetNames::Templates::MoveLeaderBoardButtonGO;
    std::int32_t TopIntPosition = 0;        // board index of the entry in the top row
    std::int32_t TargetTopIntPosition = 0;  // where scrolling is heading
    std::vector<eng::Ref<IndividualLeaderBoardEntryScript>> _IndividualLeaderBoardEntryScripts;  // top first
    std::array<float, kRowPlaces> YPoints = RowHeights();
    std::int32_t NumberOfSpotsToShow = kRowsShown;
    std::vector<SingleLeaderBoardStruct> AllLeaderBoardStructs;
    bool MovingUp = false;  // the running scroll makes TopIntPosition grow
    bool Moving = false;    // a scroll runs
    bool Busy = true;       // the list is being built (from the start: the screen opens with it)
    // The line over an empty list; empty while the list has rows (or none is known yet).
    std::string NoticeText;

    void Start() override;
    void CreateLeaderBoard(std::int32_t NumberOfEntriesToShow, std::int32_t TopPos, const std::string& Mode,
                           bool SwitchingLeaderBoards);
    void MoveLeaderBoard(std::int32_t AmountToMove, bool MoveToSpecific);

    // Nothing is being built or scrolled, and no row is still on its way in or out.
    bool Still() const;

private:
    static constexpr std::array<float, kRowPlaces> RowHeights() {
        std::array<float, kRowPlaces> heights{};
        for (int i = 0; i < kRowPlaces; ++i) heights[static_cast<std::size_t>(i)] = 2.5f - 0.5f * static_cast<float>(i);
        return heights;
    }

    eng::Routine CreateLeaderBoardRoutine(std::int32_t NumberOfEntriesToShow, std::int32_t TopPos, std::string Mode,
                                          bool SwitchingLeaderBoards);
    eng::Routine ScrollRoutine();
    eng::Routine CreateButtonsRoutine();
    // A row at height y showing the board's entry at `index`.
    IndividualLeaderBoardEntryScript* CreateRow(float y, std::size_t index);
    void ShowNotice(std::string text);
};
