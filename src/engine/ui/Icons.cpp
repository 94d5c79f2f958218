/*
 * Describes each icon as a signed distance function, negative inside the shape, and finds these
 * functions by name. Shapes are built from simple parts around the origin, within about one unit
 * each way and with y up. Parts overlap on purpose so that their union shows no seam.
 */
#include "engine/ui/Icons.h"

#include <cmath>
#include <utility>

#include "engine/ui/Sdf.h"

namespace engine {
namespace {

using namespace sdf;
constexpr float STROKE = 0.17f;  // half width of line icons

IconDistance Play(Vector2 p) {
    // Taking 0.1 off the distance moves the edge out by that much and rounds the corners, so the
    // tip reaches x = 0.82.
    return {Triangle(p, {-0.5f, -0.72f}, {0.72f, 0.f}, {-0.5f, 0.72f}) - 0.1f};
}

IconDistance Close(Vector2 p) {
    return {Union(Segment(p, {-0.62f, -0.62f}, {0.62f, 0.62f}, STROKE),
                  Segment(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, STROKE))};
}

IconDistance Check(Vector2 p) {
    // Both strokes share the point (-0.22, -0.46), which closes the corner.
    return {Union(Segment(p, {-0.68f, 0.02f}, {-0.22f, -0.46f}, STROKE),
                  Segment(p, {-0.22f, -0.46f}, {0.7f, 0.52f}, STROKE))};
}

IconDistance Plus(Vector2 p) {
    return {Union(Segment(p, {-0.62f, 0.f}, {0.62f, 0.f}, STROKE),
                  Segment(p, {0.f, -0.62f}, {0.f, 0.62f}, STROKE))};
}

IconDistance Restart(Vector2 p) {
    // A ring open at the upper right; its end carries a head pointing on round the circle.
    constexpr float R = 0.58f, FROM = 100.f, TO = 380.f;
    // From 100 to 380 degrees is a sweep of 280; 380 is the same direction as 20, so the gap lies
    // between 20 and 100.
    const float ring = Arc(p, R, 0.3f, FROM, TO);
    const float a = TO * math::DEG2RAD;
    // The tangent is the radial turned a quarter turn counterclockwise, so it points the way the
    // angle grows. The head follows if TO changes.
    const Vector2 radial(std::cos(a), std::sin(a)), tangent(-radial.y, radial.x);
    const Vector2 end = radial * R;
    // The base sits 0.08 behind the arc's end, so head and ring overlap.
    const float head = Triangle(p, end + radial * 0.34f - tangent * 0.08f, end + tangent * 0.4f,
                                end - radial * 0.34f - tangent * 0.08f);
    return {Union(ring, head - 0.03f)};
}

IconDistance Undo(Vector2 p) {
    // An arrow pointing left at the top that turns down and back along a half ring.
    const Vector2 c(0.12f, -0.05f);
    const float r = 0.45f;
    // The right half of a ring, ending at x = c.x, where both bars begin. Its width of 0.3 goes
    // with 0.15 for the bars, as 0.16 goes with 0.08 in Lock; change them together.
    const float curve = Arc(p - c, r, 0.3f, -90.f, 90.f);
    const float top = Segment(p, {-0.3f, c.y + r}, {c.x, c.y + r}, 0.15f);
    const float bottom = Segment(p, {-0.45f, c.y - r}, {c.x, c.y - r}, 0.15f);
    // The base at x = -0.28 just covers the top bar's end at -0.3.
    const float head =
        Triangle(p, {-0.78f, c.y + r}, {-0.28f, c.y + r + 0.4f}, {-0.28f, c.y + r - 0.4f}) - 0.03f;
    return {Union(Union(curve, top), Union(bottom, head))};
}

IconDistance Coin(Vector2 p) {
    const float body = Circle(p, 0.92f);
    // The absolute value turns the circle's edge into a band, here from radius 0.63 to 0.77.
    const float rim = std::abs(Circle(p, 0.7f)) - 0.07f;
    const float mark = RoundBox(p, {0.13f, 0.38f}, 0.1f);
    // The rim and mark go in a second distance, apart from the body; merged into it they would
    // vanish, as they lie inside.
    return {body, Union(rim, mark)};
}

IconDistance Star(Vector2 p) {
    // Adding 0.02 pulls the edge inwards, the reverse of the subtractions elsewhere.
    return {Star5(p - Vector2(0, -0.06f), 1.0f, 0.46f) + 0.02f};
}

IconDistance Gear(Vector2 p) {
    float d = Circle(p, 0.62f);
    // Turns the point, not the tooth: eight steps of 45 degrees make the full circle. The teeth
    // start inside the 0.62 disc, so they join it.
    for (int i = 0; i < 8; ++i)
        d = Union(d, RoundBox(Rotate(p, 45.f * float(i)) - Vector2(0.f, 0.7f), {0.14f, 0.2f}, 0.06f));
    return {Subtract(d, Circle(p, 0.26f))};
}

IconDistance Lock(Vector2 p) {
    const float body = RoundBox(p - Vector2(0.f, -0.3f), {0.66f, 0.5f}, 0.14f);
    // The legs run down to y = 0, below the body's top at 0.2.
    const float shackle = Union(Arc(p - Vector2(0.f, 0.25f), 0.38f, 0.16f, 0.f, 180.f),
                                Union(Segment(p, {-0.38f, 0.25f}, {-0.38f, 0.f}, 0.08f),
                                      Segment(p, {0.38f, 0.25f}, {0.38f, 0.f}, 0.08f)));
    const float hole =
        Union(Circle(p - Vector2(0.f, -0.22f), 0.13f), Segment(p, {0.f, -0.22f}, {0.f, -0.52f}, 0.06f));
    // The keyhole is cut from the body before the shackle is added.
    return {Union(Subtract(body, hole), shackle)};
}

IconDistance Video(Vector2 p) {
    const float body = RoundBox(p - Vector2(-0.18f, 0.f), {0.55f, 0.45f}, 0.14f);
    // The lens tip at x = 0.3 is hidden in the body, whose right side is at 0.37.
    const float lens = Triangle(p, {0.3f, 0.f}, {0.9f, 0.42f}, {0.9f, -0.42f}) - 0.04f;
    return {Union(body, lens)};
}

IconDistance Hand(Vector2 p) {
    // A hand pointing up: the index finger over a rounded fist, the thumb to one side.
    const float finger = Segment(p, {-0.16f, 0.1f}, {-0.16f, 0.8f}, 0.17f);
    const float fist = RoundBox(p - Vector2(0.1f, -0.4f), {0.46f, 0.42f}, 0.2f);
    const float thumb = Segment(p, {-0.36f, -0.26f}, {-0.66f, 0.04f}, 0.14f);
    // Two bumps along the top of the fist stand for the folded fingers.
    const float knuckles =
        Union(Circle(p - Vector2(0.16f, 0.06f), 0.14f), Circle(p - Vector2(0.42f, 0.f), 0.13f));
    return {Union(Union(finger, fist), Union(thumb, knuckles))};
}

// An icon can be found only if it is listed here; the order is also that of Names().
const std::pair<const char*, IconFunction> kIcons[] = {
    {"play", Play}, {"restart", Restart}, {"undo", Undo},   {"coin", Coin},   {"star", Star}, {"gear", Gear},
    {"lock", Lock}, {"close", Close},     {"check", Check}, {"video", Video}, {"plus", Plus}, {"hand", Hand},
};

}  // namespace

IconFunction Icons::Find(const std::string& name) {
    // The match is exact, including case; an unknown name gives null.
    for (const auto& [n, f] : kIcons)
        if (name == n) return f;
    return nullptr;
}

const std::vector<std::string>& Icons::Names() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> s_names = [] {
        std::vector<std::string> v;
        for (const auto& [n, f] : kIcons) v.emplace_back(n);
        return v;
    }();
    return s_names;
}

}  // namespace engine
