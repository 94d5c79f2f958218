#pragma once
#include <functional>

namespace engine {

/// The device's vibration. A desktop has no motor of its own: the host plugs one in (a game
/// controller's rumble) while it has one; pulses are counted either way, so tests and the
/// developer menu can see them. Main thread only.
class Haptics {
  public:
    /// A motor: strength 0..1 for so many milliseconds.
    using Motor = std::function<void(float strength, int milliseconds)>;
    static constexpr float LIGHT_STRENGTH = 0.35f;
    static constexpr int LIGHT_MILLISECONDS = 45;

    static void LightImpact();
    static int Count();
    static void ResetCount();
    /// Plugs in the motor pulses drive (null: none).
    static void SetMotor(Motor motor);
    static bool HasMotor();
};

}  // namespace engine
