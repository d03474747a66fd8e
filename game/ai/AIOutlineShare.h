#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/ai/AIShapeMasks.h"

// The outline term of a move's score, RoundToInt(16 × covered ÷ sides) with a half going to the
// even neighbour, for every covered count up to `upTo`. Worked out in whole numbers: a quotient of
// such small numbers is never close enough to a half for single precision to round it across, so
// this gives the single-precision result exactly, without a division per move.
class AIOutlineShare {
public:
    static constexpr int kWeight = 16;
    static constexpr int kMaxCovered = 4 * AITurnMask::kMaxSquares;

    AIOutlineShare() { points_[0] = 0; }  // no squares, no outline
    AIOutlineShare(int sides, int upTo) : last_(upTo < 0 ? 0 : upTo > kMaxCovered ? kMaxCovered : upTo) {
        int whole = 0, rest = 0;  // kWeight × covered = whole × sides + rest
        for (int covered = 0; covered <= last_; ++covered) {
            const bool up = 2 * rest > sides || (2 * rest == sides && whole % 2 == 1);
            points_[static_cast<std::size_t>(covered)] = static_cast<std::int16_t>(whole + up);
            if (sides > 0)
                for (rest += kWeight; rest >= sides; rest -= sides) ++whole;
        }
    }

    // A move covers at most its shape's outline, so `covered` never passes upTo.
    int operator[](int covered) const { return points_[static_cast<std::size_t>(covered < last_ ? covered : last_)]; }

private:
    int last_ = 0;
    std::array<std::int16_t, kMaxCovered + 1> points_;  // set up to last_ only
};
