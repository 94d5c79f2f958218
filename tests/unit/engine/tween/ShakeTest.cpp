/*
 * Shake paths are checked first as plain data, then played as tweens on transforms or on a bare
 * vector. A path is a list of offsets from the start with one duration for each, and its last
 * offset is zero, which is why a finished or completed shake lands exactly on its start.
 * Directions come from the shared Random state, so the path tests that look at directions seed it
 * before they call Make. The played tests step the host or the tween manager and measure the
 * offset from the start.
 */
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Spreads one strength over all three axes and leaves perAxis and snapping at their defaults;
// tests that need those set them on the result.
ShakeSettings Settings(float duration, int vibrato, bool fadeOut, float strength = 1.f,
                       float randomness = 90.f) {
    ShakeSettings s;
    s.duration = duration;
    s.vibrato = vibrato;
    s.fadeOut = fadeOut;
    s.strength = Vector3(strength);
    s.randomness = randomness;
    return s;
}

TEST(ShakePathTest, SegmentsAndTheirDurations) {
    struct Case {
        float duration;
        int vibrato;
        int segments;
    };
    // The count is duration times vibrato, cut to a whole number and at least 2: 0.25 s at 10
    // gives 2.5 and so 2, while 0.1 s at 10 gives 1 and is raised to 2.
    const Case cases[] = {{0.5f, 10, 5}, {1.f, 25, 25}, {0.25f, 10, 2}, {0.1f, 10, 2}, {2.f, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + " s, vibrato " + std::to_string(c.vibrato));
        for (bool fade : {true, false}) {
            ShakePath p = ShakePath::Make(Settings(c.duration, c.vibrato, fade));
            ASSERT_EQ(int(p.durations().size()), c.segments);
            ASSERT_EQ(int(p.waypoints().size()), c.segments);
            EXPECT_EQ(p.waypoints().back(), Vector3(0.f)) << "ends where it started";
            const int n = c.segments;
            float sum = 0.f;
            for (int i = 0; i < n; ++i) {
                // Fading: segment i lasts in proportion to i + 1; otherwise all are equal.
                float expected =
                    fade ? c.duration * float(i + 1) / float(n * (n + 1) / 2) : c.duration / float(n);
                // For 0.5 s in 5 fading segments the weights add up to 15, so the first lasts 0.5
                // * 1 / 15 = 0.033 s and the last 0.5 * 5 / 15 = 0.167 s.
                EXPECT_NEAR(p.durations()[size_t(i)], expected, 1e-6f) << "segment " << i;
                sum += p.durations()[size_t(i)];
            }
            EXPECT_NEAR(sum, c.duration, 1e-5f);
        }
    }
}

TEST(ShakePathTest, StrengthFadesBySteps) {
    Random::InitState(3);
    const float strength = 0.8f;
    ShakePath p = ShakePath::Make(Settings(1.f, 10, true, strength));
    // The last waypoint is the zero offset that closes the path, so the loop stops before it. The
    // others shrink by a tenth of the strength each: 0.8, 0.72 and so on down to 0.16 at index 8.
    for (size_t i = 0; i + 1 < p.waypoints().size(); ++i) {
        EXPECT_NEAR(glm::length(p.waypoints()[i]), strength * (1.f - float(i) / 10.f), 1e-5f) << i;
    }
    ShakePath steady = ShakePath::Make(Settings(1.f, 10, false, strength));
    for (size_t i = 0; i + 1 < steady.waypoints().size(); ++i) {
        EXPECT_NEAR(glm::length(steady.waypoints()[i]), strength, 1e-5f) << i;
    }
}

TEST(ShakePathTest, WithoutRandomnessEachWaypointIsOppositeThePrevious) {
    Random::InitState(11);
    ShakePath p = ShakePath::Make(Settings(1.f, 8, false, 1.f, 0.f));
    const auto& w = p.waypoints();
    // Unit strength makes the dot product the cosine of the angle, so -1 means exactly opposite.
    // The bound is i + 2 because a pair with the closing zero waypoint would give 0.
    for (size_t i = 0; i + 2 < w.size(); ++i) {
        EXPECT_NEAR(glm::dot(w[i], w[i + 1]), -1.f, 1e-4f) << i;
        EXPECT_NEAR(w[i].z, 0.f, 1e-6f) << "no turn about the up axis";
    }
}

TEST(ShakePathTest, PerAxisStrengthBoundsEachAxisAndTheSameSeedRepeats) {
    ShakeSettings s = Settings(1.f, 20, true);
    s.perAxis = true;
    // A zero on y must keep that axis exactly still, hence the exact comparison below.
    s.strength = {0.5f, 0.f, 0.25f};
    Random::InitState(5);
    ShakePath a = ShakePath::Make(s);
    bool movedZ = false;
    for (const Vector3& v : a.waypoints()) {
        EXPECT_EQ(v.y, 0.f);
        EXPECT_LE(std::abs(v.x), 0.5f + 1e-6f);
        EXPECT_LE(std::abs(v.z), 0.25f + 1e-6f);
        movedZ = movedZ || std::abs(v.z) > 1e-3f;
    }
    EXPECT_TRUE(movedZ) << "the random turn about the up axis moves z";
    // Making the first path used up random numbers, so the same seed has to be set again before
    // the second.
    Random::InitState(5);
    ShakePath b = ShakePath::Make(s);
    EXPECT_EQ(a.waypoints(), b.waypoints());
}

struct ShakeTest : test::TweenFixture {
    Transform* Made(const Vector3& at) {
        Transform& t = GameObject::Create("shaken")->transform();
        t.SetLocalPosition(at);
        return &t;
    }
};

TEST_F(ShakeTest, EveryFrameStaysWithinStrengthAndTheShakeEndsExactlyAtItsStart) {
    const Vector3 start{1.f, 2.f, 3.f};
    Transform* uniform = Made(start);
    Transform* flat = Made(start);
    TweenHandle a = Tween::DOShakePosition(*uniform, 0.5f, 0.2f);
    TweenHandle b = Tween::DOShakePosition(*flat, 0.5f, Vector3(0.3f, 0.f, 0.1f), 10, 90.f, false, false);
    float furthest = 0.f;
    // The frame limit keeps a shake that fails to end from hanging the test; the IsActive checks
    // after the loop then report it.
    for (int frame = 0; frame < 40 && (a.IsActive() || b.IsActive()); ++frame) {
        host.Step(1);
        Vector3 da = uniform->localPosition() - start;
        Vector3 db = flat->localPosition() - start;
        // Without this a tween that did not move at all would pass the upper bounds.
        furthest = std::max(furthest, glm::length(da));
        ASSERT_LE(glm::length(da), 0.2f + 1e-5f) << "frame " << frame;
        ASSERT_EQ(db.y, 0.f) << "frame " << frame;
        ASSERT_LE(std::abs(db.x), 0.3f + 1e-5f) << "frame " << frame;
        ASSERT_LE(std::abs(db.z), 0.1f + 1e-5f) << "frame " << frame;
    }
    EXPECT_GT(furthest, 0.05f) << "it did shake";
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(uniform->localPosition(), start);
    EXPECT_EQ(flat->localPosition(), start);
}

TEST_F(ShakeTest, KillWithCompletionSnapsBackToWhereItStarted) {
    const Vector3 start{0.f, 1.f, 0.f};
    Transform* t = Made(start);
    TweenHandle h = Tween::DOShakePosition(*t, 1.f, 0.5f);
    // Ten frames leave the one-second shake unfinished, so the kill has an offset to undo.
    host.Step(10);
    EXPECT_NE(t->localPosition(), start);
    h.Kill(true);
    EXPECT_EQ(t->localPosition(), start);
}

TEST_F(ShakeTest, SnappingRoundsHalvesToEven) {
    Vector3 v{0.5f, 1.5f, 2.5f};
    ShakeSettings s = Settings(0.25f, 10, true, 0.3f);
    s.snapping = true;
    Tween::Shake([&] { return v; }, [&](const Vector3& n) { v = n; }, s);
    Advance(0.125f);
    // Rounding a whole number changes nothing, so equality with its own rounded value proves that
    // each component was written whole.
    EXPECT_EQ(v, Vector3(std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)))
        << "every write is whole";
    // The last write is the start read at first (0.5, 1.5, 2.5) plus a zero offset, rounded
    // half to even.
    Advance(0.25f);
    // Rounding halves away from zero would give 1, 2, 3 here.
    EXPECT_EQ(v, Vector3(0.f, 2.f, 2.f));
}

TEST_F(ShakeTest, AZeroDurationMakesNoShake) {
    Log::Capture log;
    TweenHandle h = Tween::DOShakePosition(*Made({0, 0, 0}), 0.f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.Contains("duration"));
}

}  // namespace
