/*
 * Spreads independent items over threads through one shared atomic counter, so a thread that draws
 * cheap items simply takes more of them.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(size_t count, size_t perThread, size_t maxThreads, const std::function<void(size_t)>& work) {
    // The smallest limit wins: 10 items at 4 per thread round up to 3 threads, the caller
    // included.
    const size_t threads =
        std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()), std::max<size_t>(maxThreads, 1),
                          (count + perThread - 1) / std::max<size_t>(perThread, 1)});
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(run);
    run();
    for (std::thread& t : helpers) t.join();
}

}  // namespace engine
