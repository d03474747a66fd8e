#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/leaderboard/SingleLeaderBoardStruct.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// One row of the leaderboard screen: the rank, the name and the score, each on its own plate.
// The parts fly in from scattered places as the row appears and scatter again as it leaves.
class IndividualLeaderBoardEntryScript : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr int kPlateOrder = 8;
    static constexpr int kTextOrder = 10;
    // The holders' places in the row: rank, name, score.
    static constexpr std::array<float, 3> kPartX{-2.0f, -1.5f, 0};
    static constexpr float kScatterX = 2, kScatterY = 4, kMostArc = 1;
    // Text sizes before any fitting, and the smallest a long text shrinks to before it is cut.
    static constexpr float kTextSize = 0.26f;
    static constexpr float kSmallestText = 0.19f;
    static constexpr eng::Color kPlayerColour{1, 0.92f, 0.23f, 1};

    eng::Object* BaseTrans = nullptr;
    std::array<eng::Object*, 3> BlobduleTrans{};
    std::array<eng::SpriteRenderer*, 3> BlobduleSRs{};
    std::array<eng::TextLabel*, 3> LeaderBoardTMs{};
    SingleLeaderBoardStruct _SingleLeaderBoardStruct;
    bool Busy = false;
    // The row is the player's own (shown yellow).
    bool PlayersOwn = false;

    void Awake() override;
    void Summon(const SingleLeaderBoardStruct& singleLeaderBoardStruct);
    // Scatters the parts, then the row goes.
    void UnSummon();
    eng::Object* GetTrans() const { return BaseTrans; }
    // Flies the whole row to world height y, ending any earlier move of it.
    void MoveToRowY(float y, float seconds);

    // Widest each text may be drawn: rank, name, score.
    static constexpr std::array<float, 3> kTextRoom{0.62f, 2.16f, 1.24f};

private:
    eng::Routine SummonRoutine();
    eng::Routine UnSummonRoutine();
    int moveSlot_ = -1;
    std::array<int, 3> partSlots_{-1, -1, -1};
};
