#include "game/leaderboard/IndividualLeaderBoardEntryScript.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/leaderboard/FittedText.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

namespace {

constexpr const char* kHolders[] = {"PositionHolder", "NameHolder", "ScoreHolder"};

bool IsPlayers(const SingleLeaderBoardStruct& entry) {
    const LeaderboardNumberThree* client = LeaderboardNumberThree::Instance;
    return client && client->IsPlayerOnLeaderBoard && client->PlayerPosition == entry.Position;
}

// Two tweens of one object at once would fight over it; a slot may have gone to another tween since.
void StopOwnTween(int slot, const eng::Object* object) {
    Mover& mover = Mover::Instance();
    const auto index = static_cast<std::size_t>(slot);
    if (TweenRunning(slot) && mover.S2FTrans[index].get() == object) mover.S2FBool[index] = false;
}

float Arc() {
    return eng::Random::Range(-IndividualLeaderBoardEntryScript::kMostArc, IndividualLeaderBoardEntryScript::kMostArc);
}

eng::Vec3 Scattered() {
    using E = IndividualLeaderBoardEntryScript;
    return {eng::Random::Range(-E::kScatterX, E::kScatterX), eng::Random::Range(-E::kScatterY, E::kScatterY), 0};
}

}  // namespace

void IndividualLeaderBoardEntryScript::Awake() {
    BaseTrans = GetObject();
    for (std::size_t i = 0; i < kPartX.size(); ++i) {
        BlobduleTrans[i] = BaseTrans->FindChild(kHolders[i]);
        if (!BlobduleTrans[i]) continue;
        BlobduleSRs[i] = BlobduleTrans[i]->GetComponentInChildren<eng::SpriteRenderer>();
        LeaderBoardTMs[i] = BlobduleTrans[i]->GetComponentInChildren<eng::TextLabel>();
    }
}

void IndividualLeaderBoardEntryScript::Summon(const SingleLeaderBoardStruct& singleLeaderBoardStruct) {
    _SingleLeaderBoardStruct = singleLeaderBoardStruct;
    PlayersOwn = IsPlayers(singleLeaderBoardStruct);
    const std::string texts[] = {std::to_string(singleLeaderBoardStruct.Position), singleLeaderBoardStruct.PlayerName,
                                 std::to_string(singleLeaderBoardStruct.PlayerScore)};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (LeaderBoardTMs[i]) ShowFitted(*LeaderBoardTMs[i], texts[i], kTextSize, kSmallestText, kTextRoom[i]);
    Busy = true;
    StartRoutine(SummonRoutine());
}

eng::Routine IndividualLeaderBoardEntryScript::SummonRoutine() {
    const eng::Color colour = PlayersOwn ? kPlayerColour : eng::Color::White();
    int lastFlight = -1;
    for (std::size_t i = 0; i < kPartX.size(); ++i) {
        if (!BlobduleTrans[i]) continue;
        if (LeaderBoardTMs[i]) {
            LeaderBoardTMs[i]->Colour = kClearColour;
            FadeText(LeaderBoardTMs[i], colour, kFadeSeconds);
        }
        if (BlobduleSRs[i]) {
            BlobduleSRs[i]->Tint = kClearColour;
            FadeSprite(BlobduleSRs[i], colour, kFadeSeconds);
        }
        BlobduleTrans[i]->SetPosition(Scattered());
        lastFlight = partSlots_[i] =
            Mover::Instance().MoveToPointLocalBounceY(BlobduleTrans[i], {kPartX[i], 0, 0}, kFlightSeconds, Arc());
    }
    co_await WhileTweenRuns(lastFlight);
    Busy = false;
}

// A row may be sent away while it still comes in (a scroll turned back).
void IndividualLeaderBoardEntryScript::UnSummon() {
    StopAllRoutines();
    for (std::size_t i = 0; i < kPartX.size(); ++i) StopOwnTween(partSlots_[i], BlobduleTrans[i]);
    Busy = true;
    StartRoutine(UnSummonRoutine());
}

eng::Routine IndividualLeaderBoardEntryScript::UnSummonRoutine() {
    int lastFlight = -1;
    for (std::size_t i = 0; i < kPartX.size(); ++i) {
        if (!BlobduleTrans[i]) continue;
        if (LeaderBoardTMs[i]) FadeText(LeaderBoardTMs[i], kClearColour, kFadeSeconds);
        if (BlobduleSRs[i]) FadeSprite(BlobduleSRs[i], kClearColour, kFadeSeconds);
        lastFlight = partSlots_[i] =
            Mover::Instance().MoveToPointLocalBounceY(BlobduleTrans[i], Scattered(), kFlightSeconds, Arc());
    }
    co_await WhileTweenRuns(lastFlight);
    eng::Destroy(GetObject());
}

void IndividualLeaderBoardEntryScript::MoveToRowY(float y, float seconds) {
    StopOwnTween(moveSlot_, BaseTrans);
    moveSlot_ = Mover::Instance().MoveToPoint(BaseTrans, {0, y, 0}, seconds);
}
