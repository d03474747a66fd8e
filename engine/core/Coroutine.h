#pragma once
// The one place that names the coroutine header: the browser toolchain's older clang only has the
// experimental one, so everything else includes this and uses eng::coro.
#if __has_include(<coroutine>) && !defined(CRATELUNE_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::coro
#endif
