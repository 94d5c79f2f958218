#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What a position shake does, as the usual tween library takes it.
struct ShakeSettings {
    float duration = 0.5f;
    /// Largest offset: its x alone (uniform strength) or each axis's bound (per axis).
    Vector3 strength{1.f, 1.f, 1.f};
    bool perAxis = false;
    int vibrato = 10;         ///< waypoints per second
    float randomness = 90.f;  ///< degrees of random turn between two waypoints
    bool snapping = false;    ///< round every written component to a whole number
    bool fadeOut = true;      ///< strength falls to zero over the shake
};

/// The waypoints of a shake as offsets from the rest position, the last one zero, and the
/// time spent reaching each. Drawn from engine::Random so a seed repeats a shake.
class ShakePath {
  public:
    static ShakePath Make(const ShakeSettings& settings);

    /// The offset `time` seconds in: linear between waypoints, starting from zero.
    Vector3 OffsetAt(float time) const;

    const std::vector<Vector3>& waypoints() const { return m_waypoints; }
    const std::vector<float>& durations() const { return m_durations; }

  private:
    std::vector<Vector3> m_waypoints;
    std::vector<float> m_durations;
};

}  // namespace engine
