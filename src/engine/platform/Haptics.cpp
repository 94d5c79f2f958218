/*
 * Keeps one process-wide pulse counter and one replaceable motor callback; the count is raised
 * before the motor is tried.
 */
#include "engine/platform/Haptics.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {
std::atomic<int> s_count{0};

// Built on first use, so a motor can be set even during static initialisation elsewhere.
Haptics::Motor& TheMotor() {
    static Haptics::Motor motor;
    return motor;
}
}  // namespace

void Haptics::LightImpact() {
    s_count.fetch_add(1, std::memory_order_relaxed);
    if (const Motor& motor = TheMotor()) motor(LIGHT_STRENGTH, LIGHT_MILLISECONDS);
}
int Haptics::Count() {
    return s_count.load(std::memory_order_relaxed);
}
void Haptics::ResetCount() {
    s_count.store(0, std::memory_order_relaxed);
}
void Haptics::SetMotor(Motor motor) {
    TheMotor() = std::move(motor);
}
bool Haptics::HasMotor() {
    return bool(TheMotor());
}

}  // namespace engine
