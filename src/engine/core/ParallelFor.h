#pragma once
#include <cstddef>
#include <functional>

namespace engine {

/// Runs `work(i)` for every i in [0, count) on the calling thread and up to `maxThreads` - 1
/// helpers, each taking the next i as it finishes one; a helper is only started for every
/// `perThread` items. Returns once all are done. For drawing generated art the first
/// picture waits for: the items must not touch shared state but their own output.
void ParallelFor(size_t count, size_t perThread, size_t maxThreads, const std::function<void(size_t)>& work);

}  // namespace engine
