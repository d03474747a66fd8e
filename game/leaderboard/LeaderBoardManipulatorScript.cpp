#include "game/leaderboard/LeaderBoardManipulatorScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/leaderboard/IndividualLeaderBoardEntryScript.h"
#include "game/leaderboard/LeaderBoardButtons.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/TravelScrollerMasterScript.h"

namespace {

struct ButtonPlace {
    const std::string LeaderBoardManipulatorScript::*path;
    eng::Vec3 at;
    std::int32_t moveAmount;  // for the scroll buttons
};

// In creation order; the last one's summon is what the build waits for.
const ButtonPlace kButtons[] = {
    {&LeaderBoardManipulatorScript::BackButtonGO, {-1.5f, 3, 0}, 0},
    {&LeaderBoardManipulatorScript::CurrentHiscoreButtonGO, {0, 3, 0}, 0},
    {&LeaderBoardManipulatorScript::MyPositionButtonGO, {-0.5f, -3.5f, 0}, 0},
    {&LeaderBoardManipulatorScript::MoveLeaderBoardButtonGO, {1.5f, 3.75f, 0}, -10},
    {&LeaderBoardManipulatorScript::MoveLeaderBoardButtonGO, {1.5f, 3, 0}, -1},
    {&LeaderBoardManipulatorScript::MoveLeaderBoardButtonGO, {1.5f, -3, 0}, 1},
    {&LeaderBoardManipulatorScript::MoveLeaderBoardButtonGO, {1.5f, -3.75f, 0}, 10},
};

}  // namespace

void LeaderBoardManipulatorScript::Start() {
    if (MusicMaster::Exists()) MusicMaster::Instance().GetMainMenuMusic();
    if (TravelScrollerMasterScript* landscape = TravelScrollerMasterScript::Find()) landscape->CreateClassicTravelo();
    const CrateluneMasterScript* menu = CrateluneMasterScript::Instance;
    CreateLeaderBoard(kRowsShown, 0, menu ? menu->CurrentMenuMode : "Classic", false);
}

void LeaderBoardManipulatorScript::CreateLeaderBoard(std::int32_t NumberOfEntriesToShow, std::int32_t TopPos,
                                                     const std::string& Mode, bool SwitchingLeaderBoards) {
    // Busy at once, so that a caller waiting on it cannot see the build before it starts.
    Busy = true;
    StartRoutine(CreateLeaderBoardRoutine(NumberOfEntriesToShow, TopPos, Mode, SwitchingLeaderBoards));
}

eng::Routine LeaderBoardManipulatorScript::CreateLeaderBoardRoutine(std::int32_t NumberOfEntriesToShow,
                                                                    std::int32_t TopPos, std::string Mode,
                                                                    bool SwitchingLeaderBoards) {
    if (SwitchingLeaderBoards) {
        for (const auto& row : _IndividualLeaderBoardEntryScripts)
            if (row) row->UnSummon();
        _IndividualLeaderBoardEntryScripts.clear();
    }
    Busy = true;
    ShowNotice({});
    LeaderboardNumberThree* client = LeaderboardNumberThree::Instance;
    if (client) {
        client->GetHighScores(Mode);
        co_await eng::WaitWhile(
            [] { return LeaderboardNumberThree::Instance && LeaderboardNumberThree::Instance->Busy; });
        client = LeaderboardNumberThree::Instance;
    }
    NumberOfSpotsToShow = std::clamp<std::int32_t>(NumberOfEntriesToShow, 1, kRowPlaces);
    const bool available = client && client->HighScoresAvailable;
    AllLeaderBoardStructs = available ? client->GetLeaderBoardStructs() : std::vector<SingleLeaderBoardStruct>{};
    TopIntPosition = TargetTopIntPosition = std::max<std::int32_t>(TopPos, 0);
    if (AllLeaderBoardStructs.empty()) {
        eng::Log::Debug(kNoHiscoreLine);
        ShowNotice(available ? kEmptyText : kUnreachableText);
    } else {
        const std::size_t top = static_cast<std::size_t>(TopIntPosition);
        const std::size_t count = std::min(static_cast<std::size_t>(NumberOfSpotsToShow),
                                           AllLeaderBoardStructs.size() - std::min(top, AllLeaderBoardStructs.size()));
        for (std::size_t row = 0; row < count; ++row) {
            _IndividualLeaderBoardEntryScripts.emplace_back(CreateRow(YPoints[row], top + row));
            co_await eng::WaitSeconds(kBetweenRowsSeconds);
        }
        co_await eng::WaitWhile([this] {
            const auto& rows = _IndividualLeaderBoardEntryScripts;
            return !rows.empty() && rows.back() && rows.back()->Busy;
        });
    }
    if (SwitchingLeaderBoards) {
        Busy = false;
        co_return;
    }
    co_await CreateButtonsRoutine();
    Busy = false;
}

eng::Routine LeaderBoardManipulatorScript::CreateButtonsRoutine() {
    for (const ButtonPlace& place : kButtons) {
        eng::Object* made = eng::Templates::Create(this->*place.path, place.at, nullptr);
        auto* button = made->GetComponent<CrateluneButtonScript>();
        if (!button) continue;
        if (auto* move = dynamic_cast<LeaderBoardMoveButtonScript*>(button))
            move->SetMoveIntAndSprites(place.moveAmount);
        button->Summon(kButtonScale);
        ButtonScripts.emplace_back(button);
        if (&place != &std::end(kButtons)[-1]) co_await eng::WaitSeconds(kBetweenRowsSeconds);
    }
    co_await eng::WaitWhile(
        [this] { return !ButtonScripts.empty() && ButtonScripts.back() && ButtonScripts.back()->Busy; });
}

IndividualLeaderBoardEntryScript* LeaderBoardManipulatorScript::CreateRow(float y, std::size_t index) {
    eng::Object* made = eng::Templates::Create(IndividualEntryGO, {0, y, 0}, nullptr);
    auto* row = made->GetComponent<IndividualLeaderBoardEntryScript>();
    if (row) row->Summon(AllLeaderBoardStructs[index]);
    return row;
}

void LeaderBoardManipulatorScript::MoveLeaderBoard(std::int32_t AmountToMove, bool MoveToSpecific) {
    if (AllLeaderBoardStructs.size() < kFewestToScroll || Busy) return;
    std::int64_t target = static_cast<std::int64_t>(TargetTopIntPosition) + AmountToMove;
    if (MoveToSpecific) {
        const LeaderboardNumberThree* client = LeaderboardNumberThree::Instance;
        if (!client || !client->IsPlayerOnLeaderBoard) return;
        target = static_cast<std::int64_t>(client->PlayerPosition) - kPlayerRowFromTop;
    }
    const auto last = static_cast<std::int64_t>(AllLeaderBoardStructs.size()) - NumberOfSpotsToShow;
    target = std::min(std::max<std::int64_t>(target, 0), last);
    TargetTopIntPosition = static_cast<std::int32_t>(target);
    if (TargetTopIntPosition == TopIntPosition) return;
    MovingUp = TopIntPosition < TargetTopIntPosition;
    if (!Moving) {
        Moving = true;
        StartRoutine(ScrollRoutine());
    }
}

// One place at a time, so that each step is a row leaving at one end and one coming in at the other.
eng::Routine LeaderBoardManipulatorScript::ScrollRoutine() {
    Moving = true;
    auto& rows = _IndividualLeaderBoardEntryScripts;
    const auto bottom = static_cast<std::size_t>(NumberOfSpotsToShow) - 1;
    while (TopIntPosition != TargetTopIntPosition) {
        TopIntPosition += MovingUp ? 1 : -1;
        if (rows.size() == static_cast<std::size_t>(NumberOfSpotsToShow)) {
            if (MovingUp) {
                if (rows.front()) rows.front()->UnSummon();
                rows.erase(rows.begin());
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i]) rows[i]->MoveToRowY(YPoints[i], kRowMoveSeconds);
                rows.emplace_back(CreateRow(YPoints[bottom], static_cast<std::size_t>(TopIntPosition) + bottom));
            } else {
                if (rows.back()) rows.back()->UnSummon();
                rows.pop_back();
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i]) rows[i]->MoveToRowY(YPoints[i + 1], kRowMoveSeconds);
                rows.emplace(rows.begin(), CreateRow(YPoints[0], static_cast<std::size_t>(TopIntPosition)));
            }
        }
        co_await eng::WaitSeconds(kBetweenStepsSeconds);
    }
    Moving = false;
}

bool LeaderBoardManipulatorScript::Still() const {
    if (Busy || Moving) return false;
    return !GetWorld().AnyComponent<IndividualLeaderBoardEntryScript>(
        [](const IndividualLeaderBoardEntryScript& row) { return row.Busy; });
}

void LeaderBoardManipulatorScript::ShowNotice(std::string text) {
    NoticeText = std::move(text);
    if (eng::Object* notice = GetWorld().Find(kNoticeObject))
        if (auto* label = notice->GetComponent<eng::TextLabel>()) label->Text = NoticeText;
}
