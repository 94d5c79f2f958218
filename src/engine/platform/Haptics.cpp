/*
 * Keeps one process-wide atomic counter; relaxed order is enough because no other data is
 * published through it.
 */
#include "engine/platform/Haptics.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> s_count{0};
}

void Haptics::LightImpact() { s_count.fetch_add(1, std::memory_order_relaxed); }
int Haptics::Count() { return s_count.load(std::memory_order_relaxed); }
void Haptics::ResetCount() { s_count.store(0, std::memory_order_relaxed); }

}  // namespace engine
