#pragma once

namespace engine {

/// The device's vibration motor. A desktop has none: pulses are counted so tests and the
/// developer menu can see them.
class Haptics {
public:
    static void LightImpact();
    static int Count();
    static void ResetCount();
};

}  // namespace engine
