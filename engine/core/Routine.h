#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

// A timed behaviour: a coroutine that runs its first step inside the call that starts it and then
// resumes at most once per frame, when what it waits for is over.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind { None, NextFrame, Seconds, While };
        Kind kind = Kind::None;
        std::uint64_t sinceFrame = 0;  // never resumes in the frame it went to sleep
        double elapsed = 0;
        double seconds = 0;
        // While: the condition is kept in place. Conditions are small and trivially copyable, so
        // a wait, which every routine takes once a frame, copies as plain bytes and allocates nothing.
        static constexpr std::size_t kConditionSize = 32;
        bool (*keepWaiting)(const void* condition) = nullptr;
        alignas(std::max_align_t) unsigned char condition[kConditionSize];  // set for While only
    };

    struct promise_type {
        promise_type* child = nullptr;  // nested routine this one waits on
        coro::coroutine_handle<> continuation;
        Wait wait;

        // Frames come from per-size free lists: a tween's frame is made and dropped many
        // times a second, and reusing one costs less than the heap's slow path.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
#ifdef __EMSCRIPTEN__
                // Symmetric transfer needs WebAssembly tail calls, which browsers' engines may
                // lack: the parent resumes from here instead, one stack frame deeper per nesting.
                void await_suspend(Handle h) noexcept {
                    if (auto next = h.promise().continuation) next.resume();
                }
#else
                coro::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : coro::noop_coroutine();
                }
#endif
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})), parent_(o.parent_) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
            parent_ = o.parent_;
        }
        return *this;
    }
    ~Routine() { Release(); }

    bool Done() const { return !handle_ || handle_.done(); }

    // Resumes the innermost waiting routine when its wait is over. Returns true once this routine ended.
    bool Step(std::uint64_t frame, float deltaTime);

    // co_await on a nested routine: the caller resumes when it ends.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        parent.promise().child = &handle_.promise();
        parent_ = &parent.promise();
    }
    void await_resume() noexcept {
        if (parent_) parent_->child = nullptr;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    promise_type* parent_ = nullptr;
};

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame.
detail::WaitAwaiter NextFrame();
// Resume once the durations of the frames after this one add up to at least `seconds`.
detail::WaitAwaiter WaitSeconds(float seconds);
namespace detail {

// GCC 12 miscompiles a lambda that captures a class object (a Ref, a shared_ptr) inside a co_await
// expression: the capture is built in one place and read from another. Plain captures (this,
// numbers, raw pointers) are safe, so only those are allowed; for anything else write
// `while (condition) co_await NextFrame();`.
template <class F>
WaitAwaiter WaitWhileCondition(const F& condition) {
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a wait condition may capture only this, numbers and raw pointers");
    static_assert(sizeof(F) <= Routine::Wait::kConditionSize && alignof(F) <= alignof(std::max_align_t),
                  "a wait condition captures a few values at most");
    WaitAwaiter a;
    a.wait.kind = Routine::Wait::Kind::While;
    a.ready = !condition();
    ::new (static_cast<void*>(a.wait.condition)) F(condition);
    a.wait.keepWaiting = [](const void* stored) { return (*std::launder(static_cast<const F*>(stored)))(); };
    return a;
}
}  // namespace detail

// Resume in the first later frame in which `condition` is false; no wait at all when it is false now.
template <class F>
detail::WaitAwaiter WaitWhile(F condition) {
    return detail::WaitWhileCondition(condition);
}
template <class F>
detail::WaitAwaiter WaitUntil(F condition) {
    return detail::WaitWhileCondition([condition] { return !condition(); });
}

}  // namespace eng
