#pragma once

#include <functional>

// Runs job(0) .. job(count - 1) on worker threads and waits for all of them; rethrows the
// first exception a job threw. Jobs must not share mutable state.
void ParallelFor(int count, const std::function<void(int)>& job);
