#include "game/leaderboard/LeaderboardReport.h"

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/leaderboard/IndividualLeaderBoardEntryScript.h"
#include "game/leaderboard/LeaderBoardButtons.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"

namespace {

// The section is registered after the dump's menuButtons and before the landscape's.
constexpr int kOrder = 1980;

std::string Row(const IndividualLeaderBoardEntryScript& row) {
    const eng::TextLabel* name = row.LeaderBoardTMs[1];
    return eng::Json()
        .Number("position", row._SingleLeaderBoardStruct.Position)
        .String("name", name ? name->Text : row._SingleLeaderBoardStruct.PlayerName)
        .Number("score", row._SingleLeaderBoardStruct.PlayerScore)
        .String("colour", row.PlayersOwn ? "yellow" : "white")
        .Close();
}

std::string Button(const CrateluneButtonScript& button) {
    const eng::Vec3 at = button.GetObject()->Position();
    return eng::Json()
        .String("name", button.GetObject()->Name)
        .Number("x", at.x)
        .Number("y", at.y)
        .Bool("busy", button.Busy)
        .Close();
}

std::string Client() {
    const LeaderboardNumberThree* client = LeaderboardNumberThree::Instance;
    if (!client) return "null";
    return eng::Json()
        .Bool("busy", client->Busy)
        .Bool("available", client->HighScoresAvailable)
        .Bool("playerOnBoard", client->IsPlayerOnLeaderBoard)
        .Number("playerPosition", client->PlayerPosition)
        .Close();
}

}  // namespace

std::string DescribeLeaderboard() {
    const LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find();
    if (!list) return "null";
    eng::JsonList rows;
    for (const auto& row : list->_IndividualLeaderBoardEntryScripts)
        if (row) rows.Raw(Row(*row));
    eng::JsonList buttons;
    std::string board = "null";
    for (const auto& button : list->ButtonScripts) {
        if (!button || button->GetObject()->Destroying()) continue;
        buttons.Raw(Button(*button));
        if (const auto* hiscore = dynamic_cast<const LeaderBoardCurrentHiscoreButtonScript*>(button.get()))
            board = eng::Json::Quote(hiscore->HiscoreShowingString);
    }
    return eng::Json()
        .Raw("board", board)
        .Number("topPosition", list->TopIntPosition)
        .Number("targetTopPosition", list->TargetTopIntPosition)
        .Bool("moving", list->Moving)
        .Bool("busy", list->Busy)
        .Raw("rows", rows.Close())
        .Raw("buttons", buttons.Close())
        .Raw("client", Client())
        .Raw("notice", list->NoticeText.empty() ? "null" : eng::Json::Quote(list->NoticeText))
        .Close();
}

void RegisterLeaderboardReport() {
    eng::StateReport::Get().Register(kOrder, "leaderboard", eng::StateReport::UnlessNull(DescribeLeaderboard));
}
