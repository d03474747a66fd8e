#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/ai/AIBitboard.h"
#include "game/ai/AIOutlineShare.h"
#include "game/ai/AIPieceDetermineClass.h"
#include "game/ai/AIShapeMasks.h"

class ShapeGrid;

// The computer player's search on a snapshot of the board and the three slots. The anchors at which
// each turn fits, and the touches summed over its squares, are found for every anchor at once on
// the bitboard; the moves are then weighed in the order the search has always taken (space by
// space with x outer and y inner, then slot, then turn), so that the choices and the draws from
// the shared generator stay the same. Allocates nothing.
class AISearch {
public:
    static constexpr int kSlots = 3;
    using Slots = std::array<const ShapeGrid*, kSlots>;  // null for an empty slot

    AISearch(AIBitboard::Board free, const Slots& slots);

    bool AnyShapeFits() const { return anyFit_ != 0; }
    // Unit edges on the outline of the slot's shape; 0 for an empty slot.
    int Sides(int slot) const { return shapes_[static_cast<std::size_t>(slot)].perimeter; }
    AIOutlineShare Outline(int slot, int sides) const { return {sides, Sides(slot)}; }
    // The slot's best turn anchored at (x, y) if it reaches `highest`, the running best of the
    // whole search, which it raises; drawn from the shared generator among turns scoring the same.
    std::optional<AIPieceDetermineClass> BestTurnAt(int x, int y, int slot, const AIOutlineShare& outline,
                                                    int& highest) const;
    // The best move of all, drawn among the best cells; nothing is drawn when no shape fits.
    AIPieceDetermineClass BestMove(int& highest) const;

private:
    // A turn's touches summed over its squares, for every anchor at once; read only where it fits.
    using TurnTouches = std::array<std::uint16_t, AIBitboard::Touches::kAnchors>;
    using SlotTouches = std::array<TurnTouches, AIShapeMasks::kTurns>;

    void SumTouches(const AIBitboard::Touches& touches, int slot, SlotTouches& sums) const;
    // The turn drawn at the anchor bit, or -1 when none reaches `highest`.
    int DrawTurnAt(int anchor, int slot, const SlotTouches& sums, const AIOutlineShare& outline, int& highest) const;

    AIBitboard::Board free_;
    std::array<AIShapeMasks, kSlots> shapes_{};
    std::array<std::array<AIBitboard::Board, AIShapeMasks::kTurns>, kSlots> fits_{};  // anchors, by turn
    std::array<AIBitboard::Board, kSlots> slotFits_{};                                // anchors of any turn
    AIBitboard::Board anyFit_ = 0;
};
