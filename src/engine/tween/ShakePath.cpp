/*
 * Precomputes a shake as a list of offsets and segment times, then samples it by time. Make draws
 * all its random numbers up front, so OffsetAt is repeatable and can be asked for times in any
 * order. The two vectors run in parallel, one duration per waypoint.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace engine {
namespace {

Vector3 FromAngle(float degrees, float magnitude) {
    float radians = glm::radians(degrees);
    return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0.f};
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float length = glm::length(v);
    if (length <= maxLength || length <= 0.f) return v;
    return v * (maxLength / length);
}

// Longer segments towards the end when fading, so the shake settles instead of stopping dead.
std::vector<float> SegmentDurations(const ShakeSettings& s, int count) {
    std::vector<float> durations(static_cast<size_t>(count), 0.f);
    float sum = 0.f;
    for (int i = 0; i < count; ++i) {
        float share = float(i + 1) / float(count);
        durations[size_t(i)] = s.fadeOut ? s.duration * share : s.duration / float(count);
        sum += durations[size_t(i)];
    }
    // Rescales the shares to add up to the full duration, which must be above 0. Fading over 1 s
    // with 4 segments, 0.25, 0.5, 0.75 and 1 sum to 2.5 and become 0.1, 0.2, 0.3 and 0.4.
    for (float& d : durations) d *= s.duration / sum;
    return durations;
}

}  // namespace

ShakePath ShakePath::Make(const ShakeSettings& s) {
    ShakePath path;
    float magnitude = s.perAxis ? glm::length(s.strength) : s.strength.x;
    // At least two: one swing out and the return to rest. A 0.5 s shake with vibrato 10 gets 5.
    const int count = std::max(2, int(float(s.vibrato) * s.duration));
    const float decay = magnitude / float(count);
    path.m_durations = SegmentDurations(s, count);
    path.m_waypoints.assign(size_t(count), Vector3(0.f));

    Vector3 strength = s.strength;
    float angle = Random::Range(0.f, 360.f);
    // Stops one short so that the last waypoint keeps its zero and the shake ends at rest.
    for (int i = 0; i < count - 1; ++i) {
        // Half a turn sends the next swing to the opposite side, give or take the randomness.
        if (i > 0) angle = angle - 180.f + Random::Range(-s.randomness, s.randomness);
        // The turn about the up axis is what gives the shake depth out of the xy plane.
        Quaternion turn =
            glm::angleAxis(glm::radians(Random::Range(-s.randomness, s.randomness)), Vector3(0.f, 1.f, 0.f));
        Vector3 to = turn * FromAngle(angle, magnitude);
        if (s.perAxis) {
            // Shortening the vector to the axis's strength bounds that component; a strength of 0
            // makes it 0.
            to.x = ClampMagnitude(to, strength.x).x;
            to.y = ClampMagnitude(to, strength.y).y;
            to.z = ClampMagnitude(to, strength.z).z;
        }
        path.m_waypoints[size_t(i)] = to;
        // Strength 1 with 5 waypoints gives swings of 1, 0.8, 0.6 and 0.4 before the final zero.
        if (s.fadeOut) magnitude -= decay;
        if (s.perAxis) strength = ClampMagnitude(strength, magnitude);
    }
    return path;
}

Vector3 ShakePath::OffsetAt(float time) const {
    Vector3 from(0.f);
    float segmentStart = 0.f;
    for (size_t i = 0; i < m_waypoints.size(); ++i) {
        float end = segmentStart + m_durations[i];
        if (time <= end) {
            float k =
                m_durations[i] > 0.f ? std::clamp((time - segmentStart) / m_durations[i], 0.f, 1.f) : 1.f;
            return from + (m_waypoints[i] - from) * k;
        }
        from = m_waypoints[i];
        segmentStart = end;
    }
    // Past the end the offset stays at the last waypoint; a path with no waypoints gives zero.
    return m_waypoints.empty() ? Vector3(0.f) : m_waypoints.back();
}

}  // namespace engine
