#include "engine/core/Routine.h"

#include <cstring>
#include <new>
#include <utility>

#include "engine/core/BlockPool.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// Frame sums of float steps land a hair under round targets (3 × 1/60 vs 0.05).
constexpr double kSecondsTolerance = 1e-6;

bool WaitIsOver(Routine::Wait& w, std::uint64_t frame, float deltaTime) {
    if (frame <= w.sinceFrame) return false;
    switch (w.kind) {
        case Routine::Wait::Kind::None:
        case Routine::Wait::Kind::NextFrame:
            return true;
        case Routine::Wait::Kind::Seconds:
            w.elapsed += deltaTime;
            return w.elapsed + kSecondsTolerance >= w.seconds;
        case Routine::Wait::Kind::While:
            return !w.keepWaiting(w.condition);
    }
    return true;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return PoolAllocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { PoolFree(frame, size); }

bool Routine::Step(std::uint64_t frame, float deltaTime) {
    if (Done()) return true;
    promise_type* leaf = &handle_.promise();
    while (leaf->child) leaf = leaf->child;
    if (WaitIsOver(leaf->wait, frame, deltaTime)) {
        leaf->wait.kind = Wait::Kind::None;
        Handle::from_promise(*leaf).resume();
    }
    return Done();
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    // Field by field: the condition's bytes are copied only for a wait that has one.
    Routine::Wait& w = h.promise().wait;
    w.kind = wait.kind;
    w.sinceFrame = Time::FrameCount();
    w.elapsed = 0;
    w.seconds = wait.seconds;
    w.keepWaiting = wait.keepWaiting;
    if (wait.kind == Routine::Wait::Kind::While) std::memcpy(w.condition, wait.condition, sizeof w.condition);
}

namespace {
detail::WaitAwaiter Awaiter(Routine::Wait::Kind kind) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() { return Awaiter(Routine::Wait::Kind::NextFrame); }

detail::WaitAwaiter WaitSeconds(float seconds) {
    detail::WaitAwaiter a = Awaiter(Routine::Wait::Kind::Seconds);
    a.wait.seconds = seconds;
    return a;
}

}  // namespace eng
