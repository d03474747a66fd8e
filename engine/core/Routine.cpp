#include "engine/core/Routine.h"

#include <cstring>
#include <new>
#include <utility>

#include "engine/core/Time.h"

namespace eng {

namespace {

// Frames are kept by size in steps of 64 bytes up to 2 KB; larger ones go to the heap. Under
// AddressSanitizer every frame goes to the heap, where a use after it ended is caught.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kPooledFrameClasses = 32;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};

// One set of lists per thread, so that routines on any thread stay safe; handed back at its end.
struct FramePool {
    FreeFrame* free[kPooledFrameClasses] = {};
    ~FramePool() {
        for (FreeFrame*& head : free)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};
thread_local FramePool t_frames;

std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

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

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = FrameClass(size);
    if (!kPoolFrames || cls >= kPooledFrameClasses) return ::operator new(size);
    if (FreeFrame* frame = t_frames.free[cls]) {
        t_frames.free[cls] = frame->next;
        return frame;
    }
    return ::operator new(cls* kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t cls = FrameClass(size);
    if (!kPoolFrames || cls >= kPooledFrameClasses) return ::operator delete(frame);
    auto* freed = static_cast<FreeFrame*>(frame);
    freed->next = t_frames.free[cls];
    t_frames.free[cls] = freed;
}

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
