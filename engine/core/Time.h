#pragma once
#include <cstdint>

namespace eng {

// Frame clock of the running engine. The engine advances it once per frame; everything else reads.
class Time {
public:
    // A stalled frame (a debugger, a dragged window) must not teleport animations.
    static constexpr float kMaxDeltaTime = 0.1f;

    static float DeltaTime() { return delta_; }
    static double Now() { return now_; }
    static std::uint64_t FrameCount() { return frame_; }

    static void BeginFrame(float measuredSeconds);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline double now_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace eng
