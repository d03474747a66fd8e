#pragma once
#include <cstddef>

#include "engine/core/Routine.h"
#include "game/presentation/Mover.h"

// Whether the tween that was given `slot` still runs (test it only while yours can). A negative
// slot stands for no tween.
inline bool TweenRunning(int slot) { return slot >= 0 && Mover::Instance().S2FBool[static_cast<std::size_t>(slot)]; }

// co_await WhileTweenRuns(slot): resumes in the first frame after that tween has ended.
inline auto WhileTweenRuns(int slot) {
    return eng::WaitWhile([slot] { return TweenRunning(slot); });
}
