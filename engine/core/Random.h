#pragma once
#include <cstdint>

namespace eng {

// The one shared generator (PCG32). Our own so that a seed gives the same game on every compiler
// and standard library, desktop and browser alike.
class Random {
public:
    // Where the sequence stands: putting it back replays the same draws.
    struct State {
        std::uint64_t state = 0, inc = 0;
        bool operator==(const State&) const = default;
    };

    static void Seed(std::uint64_t seed);
    static State GetState() { return {state_, inc_}; }
    // The increment is odd in every state the generator reaches; an even one (from a damaged
    // file, say) is made odd.
    static void SetState(const State& s) {
        state_ = s.state;
        inc_ = s.inc | 1u;
    }
    // Uniform whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxExclusive).
    static float Range(float minInclusive, float maxExclusive);
    static float Value();  // [0, 1)

private:
    static std::uint32_t Next();
    static inline std::uint64_t state_ = 0x853c49e6748fea9bULL;
    static inline std::uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace eng
