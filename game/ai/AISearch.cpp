#include "game/ai/AISearch.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/Random.h"
#include "game/common/GridGeometry.h"

namespace {

using AIBitboard::Board;

constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr bool Has(Board board, int bit) { return (board >> bit & 1) != 0; }

AIShapeMasks MasksOf(const ShapeGrid* grid) { return grid ? AIShapeMasks(*grid) : AIShapeMasks(); }

// A cell's drawn turn; every pick kept has the score of the best so far.
struct Pick {
    std::uint8_t anchor, slot, turn;
};

}  // namespace

AISearch::AISearch(Board free, const Slots& slots)
    : free_(free & AIBitboard::kSpaces), shapes_{MasksOf(slots[0]), MasksOf(slots[1]), MasksOf(slots[2])} {
    static_assert(kSlots == 3);
    for (int slot = 0; slot < kSlots; ++slot) {
        const AIShapeMasks& shape = shapes_[Index(slot)];
        for (int turn = 0; turn < AIShapeMasks::kTurns; ++turn) {
            const Board fits = shape.turns[Index(turn)].FittingAnchors(free_);
            fits_[Index(slot)][Index(turn)] = fits;
            slotFits_[Index(slot)] |= fits;
        }
        anyFit_ |= slotFits_[Index(slot)];
    }
}

void AISearch::SumTouches(const AIBitboard::Touches& touches, int slot, SlotTouches& sums) const {
    for (int turn = 0; turn < AIShapeMasks::kTurns; ++turn) {
        if (!fits_[Index(slot)][Index(turn)]) continue;
        const AITurnMask& mask = shapes_[Index(slot)].turns[Index(turn)];
        // Four anchors to a word: no sum reaches the next anchor's bits, so one add serves four.
        std::array<std::uint64_t, sizeof(TurnTouches) / sizeof(std::uint64_t)> words;
        std::memcpy(words.data(), touches.From(mask.squares[0]), sizeof words);  // a fitting turn has a square
        for (int i = 1; i < mask.squareCount; ++i) {
            const std::uint16_t* square = touches.From(mask.squares[Index(i)]);
            for (std::size_t w = 0; w < words.size(); ++w) {
                std::uint64_t four;
                std::memcpy(&four, square + w * 4, sizeof four);
                words[w] += four;
            }
        }
        std::memcpy(sums[Index(turn)].data(), words.data(), sizeof words);
    }
}

int AISearch::DrawTurnAt(int anchor, int slot, const SlotTouches& sums, const AIOutlineShare& outline,
                         int& highest) const {
    constexpr unsigned kLowByte = (1u << AIBitboard::Touches::kTileShift) - 1;
    std::array<std::uint8_t, AIShapeMasks::kTurns> kept;
    int count = 0;
    for (int turn = 0; turn < AIShapeMasks::kTurns; ++turn) {
        if (!Has(fits_[Index(slot)][Index(turn)], anchor)) continue;
        const unsigned touches = sums[Index(turn)][Index(anchor)];
        const int covered = static_cast<int>(touches & kLowByte);
        const int tiles = static_cast<int>(touches >> AIBitboard::Touches::kTileShift);
        // A side against the wall earns one point, against a tile two.
        const int score = covered + tiles + outline[covered];
        if (score < highest) continue;
        if (score > highest) {
            highest = score;
            count = 0;  // the turns kept so far fall below the new best
        }
        kept[Index(count++)] = static_cast<std::uint8_t>(turn);
    }
    if (count == 0) return -1;
    return kept[Index(eng::Random::Range(0, count))];
}

std::optional<AIPieceDetermineClass> AISearch::BestTurnAt(int x, int y, int slot, const AIOutlineShare& outline,
                                                          int& highest) const {
    if (!Grid::OnGrid(x, y)) return std::nullopt;
    SlotTouches sums;
    SumTouches(AIBitboard::Touches(free_), slot, sums);
    const int turn = DrawTurnAt(AIBitboard::Bit(x, y), slot, sums, outline, highest);
    if (turn < 0) return std::nullopt;
    return AIPieceDetermineClass{x, y, slot, turn, highest};
}

AIPieceDetermineClass AISearch::BestMove(int& highest) const {
    const AIBitboard::Touches touches(free_);
    std::array<SlotTouches, kSlots> sums;
    for (int slot = 0; slot < kSlots; ++slot) SumTouches(touches, slot, sums[Index(slot)]);
    const std::array<AIOutlineShare, kSlots> outlines{Outline(0, Sides(0)), Outline(1, Sides(1)), Outline(2, Sides(2))};
    std::array<Pick, kSlots * Grid::Size * Grid::Size> picks;
    int count = 0, pickedScore = 0;
    for (Board rest = anyFit_; rest; rest &= rest - 1) {
        const int anchor = std::countr_zero(rest);
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!Has(slotFits_[Index(slot)], anchor)) continue;
            const int turn = DrawTurnAt(anchor, slot, sums[Index(slot)], outlines[Index(slot)], highest);
            if (turn < 0) continue;
            if (count == 0 || highest > pickedScore) {
                pickedScore = highest;
                count = 0;
            }
            picks[Index(count++)] = {static_cast<std::uint8_t>(anchor), static_cast<std::uint8_t>(slot),
                                     static_cast<std::uint8_t>(turn)};
        }
    }
    if (count == 0) return {};
    const Pick& pick = picks[Index(eng::Random::Range(0, count))];
    return {AIBitboard::XOf(pick.anchor), AIBitboard::YOf(pick.anchor), pick.slot, pick.turn, pickedScore};
}
