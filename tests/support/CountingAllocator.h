#pragma once
// Replaces the global allocator of the test binary with one that counts allocations.
// Include from exactly one source file of a binary (it defines operator new and delete).
#include <atomic>
#include <cstdlib>
#include <new>

namespace test {
inline std::atomic<long> g_allocations{0};
inline thread_local long t_allocations = 0;
/// Allocations made so far by the whole binary.
inline long AllocationCount() {
    return g_allocations.load();
}
/// Allocations made so far by the calling thread: what the frame loop's own code made,
/// without the SDK and web threads that run on wall time beside it.
inline long ThreadAllocationCount() {
    return t_allocations;
}
}  // namespace test

void* operator new(std::size_t size) {
    ++test::g_allocations;
    ++test::t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
