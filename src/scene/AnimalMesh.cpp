// Friendly animal heads built from primitives, faces towards -z (a default camera).
#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/MeshFactory.h"
#include "engine/render/MeshWriter.h"
#include "scene/AnimalMesh.h"

using engine::Color;
using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshFactory;
using engine::MeshPtr;
using engine::MeshWriter;
using engine::Vector3;
namespace math = engine::math;

namespace AnimalMesh {
namespace {

using glm::rotate;
using glm::scale;
using glm::translate;

const Matrix4x4 I(1.f);
const Color EYE{0.12f, 0.1f, 0.12f};
const Color PINK{0.98f, 0.62f, 0.68f};

// Software GL is vertex-bound and a head is a few dozen pixels across: each part gets the
// sphere its size needs.
struct Parts {
    // The shapes are made at unit size, so the matrix given with a part sets its extents: a sphere
    // of radius 1 scaled by 0.3 reaches 0.3 from its centre.
    MeshPtr ball = MeshFactory::Sphere(1.f, 24, 12);
    MeshPtr mid = MeshFactory::Sphere(1.f, 16, 8);
    MeshPtr small = MeshFactory::Sphere(1.f, 12, 6);
    MeshPtr cone = MeshFactory::Cone(1.f, 1.f, 16);
    MeshPtr disc = MeshFactory::Cylinder(1.f, 1.f, 16, true);
};

// Built on the first call and shared by the heads made after it.
const Parts& P() {
    static Parts p;
    return p;
}

// Positions and sizes are in head radii. With r = 0.5 a part at height 0.72 sits at 0.36, and its
// size 0.32 becomes 0.16. The scale applies before the move, so it does not shift the part.
Matrix4x4 At(float r, Vector3 pos, Vector3 size) {
    return scale(translate(I, pos * r), size * r);
}

/// A round part of `size` (head radii) at `pos`: the head's sphere for the head, fewer
/// facets for ears and muzzles, fewest for eyes and noses.
void Round(MeshWriter& w, float r, Vector3 pos, Vector3 size) {
    // The longest axis decides, so a flat part with one long side still gets enough facets: a head
    // (1) takes the finest sphere, a bear's ear (0.32) the middle one, its nose (0.12) the
    // coarsest.
    const float largest = std::max({size.x, size.y, size.z});
    const Mesh& sphere = largest >= 0.5f ? *P().ball : largest >= 0.15f ? *P().mid : *P().small;
    w.Add(sphere, At(r, pos, size));
}

// Places a mirrored pair and leaves the writer's colour at EYE, so a part added afterwards must
// set its own. For the bear (0.34, 0.18, -0.9) lies about 0.98 from the head's centre, just under
// the surface, so roughly half of each eye shows.
void Eyes(MeshWriter& w, float r, float y, float spread) {
    w.SetColor(EYE);
    for (float s : {-1.f, 1.f}) Round(w, r, {s * spread, y, -0.9f}, Vector3(0.11f));
}

void Head(MeshWriter& w, float r, const Color& c, Vector3 squash = {1, 1, 1}) {
    w.SetColor(c);
    Round(w, r, {0, 0, 0}, squash);
}

void Bear(MeshWriter& w, float r) {
    // Deep enough to stay brown behind the glass, as the spawn button's icon shows it.
    const Color fur{0.56f, 0.35f, 0.21f}, light{0.93f, 0.8f, 0.64f};
    Head(w, r, fur);
    for (float s : {-1.f, 1.f}) {
        w.SetColor(fur);
        Round(w, r, {s * 0.62f, 0.72f, 0.05f}, {0.32f, 0.32f, 0.2f});
        w.SetColor(light);
        // The light inner ear must reach further forward than the brown one or it would be hidden:
        // its front is at -0.12 - 0.1 = -0.22, the outer ear's at 0.05 - 0.2 = -0.15.
        Round(w, r, {s * 0.62f, 0.72f, -0.12f}, {0.18f, 0.18f, 0.1f});
    }
    w.SetColor(light);
    Round(w, r, {0, -0.22f, -0.78f}, {0.38f, 0.3f, 0.28f});
    w.SetColor(EYE);
    // The nose reaches z = -1.12, just past the muzzle's front at -0.78 - 0.28 = -1.06.
    Round(w, r, {0, -0.1f, -1.04f}, {0.12f, 0.09f, 0.08f});
    Eyes(w, r, 0.18f, 0.34f);
}

void Cat(MeshWriter& w, float r) {
    const Color fur{0.98f, 0.72f, 0.42f};
    Head(w, r, fur, {1.05f, 0.95f, 1.f});
    for (float s : {-1.f, 1.f}) {
        w.SetColor(fur);
        // Multiplying by -s leans each ear outwards, about 26 degrees to its own side. The scale
        // is applied to the cone before the tilt; the other way round the uneven scale would skew
        // it.
        Matrix4x4 m = rotate(translate(I, Vector3(s * 0.5f, 0.62f, 0.f) * r), -s * 0.45f, Vector3(0, 0, 1));
        // Tips inside the ball's ear colliders, so they never show through a neighbour.
        w.Add(*P().cone, scale(m, Vector3(0.3f, 0.34f, 0.22f) * r));
    }
    w.SetColor(PINK);
    Round(w, r, {0, -0.12f, -0.97f}, {0.1f, 0.07f, 0.07f});
    Eyes(w, r, 0.15f, 0.36f);
}

void Pig(MeshWriter& w, float r) {
    const Color skin{0.99f, 0.76f, 0.8f}, dark{0.85f, 0.45f, 0.55f};
    Head(w, r, skin);
    w.SetColor(PINK);
    // The quarter turn about x points the disc's axis at -z, towards the viewer. In the scale
    // below, y is therefore the snout's depth (0.22), while x and z are its width and height.
    Matrix4x4 snout =
        rotate(translate(I, Vector3(0, -0.15f, -0.82f) * r), -math::PI * 0.5f, Vector3(1, 0, 0));
    w.Add(*P().disc, scale(snout, Vector3(0.36f, 0.22f, 0.28f) * r));
    w.SetColor(dark);
    for (float s : {-1.f, 1.f}) Round(w, r, {s * 0.12f, -0.15f, -1.04f}, Vector3(0.06f));
    w.SetColor(skin);
    for (float s : {-1.f, 1.f}) {
        Matrix4x4 m = rotate(translate(I, Vector3(s * 0.55f, 0.7f, 0.f) * r), -s * 0.8f, Vector3(0, 0, 1));
        w.Add(*P().cone, scale(m, Vector3(0.25f, 0.25f, 0.14f) * r));  // inside the ear colliders
    }
    Eyes(w, r, 0.22f, 0.34f);
}

void Frog(MeshWriter& w, float r) {
    const Color green{0.55f, 0.85f, 0.45f};
    Head(w, r, green, {1.05f, 0.85f, 1.f});
    // Frogs skip Eyes and stack three spheres on each side instead. Each must end nearer the
    // viewer than the one behind it: the fronts are at -0.55 for the green bulge, -0.64 for the
    // white and -0.69 for the pupil.
    for (float s : {-1.f, 1.f}) {
        w.SetColor(green);
        Round(w, r, {s * 0.42f, 0.7f, -0.25f}, Vector3(0.3f));
        w.SetColor(Color::White());
        Round(w, r, {s * 0.42f, 0.74f, -0.5f}, Vector3(0.14f));
        w.SetColor(EYE);
        Round(w, r, {s * 0.42f, 0.75f, -0.62f}, Vector3(0.07f));
        w.SetColor(PINK);
        Round(w, r, {s * 0.55f, -0.18f, -0.72f}, {0.14f, 0.08f, 0.06f});
    }
}

void Chick(MeshWriter& w, float r) {
    const Color yellow{1.f, 0.88f, 0.35f}, beak{1.f, 0.58f, 0.2f};
    Head(w, r, yellow);
    w.SetColor(beak);
    // Turns the cone's tip from +y to -z, so the beak points forward; its length is the y scale,
    // 0.3.
    Matrix4x4 m = rotate(translate(I, Vector3(0, -0.05f, -0.9f) * r), -math::PI * 0.5f, Vector3(1, 0, 0));
    w.Add(*P().cone, scale(m, Vector3(0.18f, 0.3f, 0.14f) * r));
    w.SetColor(yellow);
    // A tuft of three thin cones from one point, fanned about 20 degrees to either side. The point
    // at 0.9 is inside the head, which hides where they meet.
    for (float a : {-0.35f, 0.f, 0.35f}) {
        Matrix4x4 t = rotate(translate(I, Vector3(0, 0.9f, 0) * r), a, Vector3(0, 0, 1));
        w.Add(*P().cone, scale(t, Vector3(0.1f, 0.35f, 0.1f) * r));
    }
    Eyes(w, r, 0.2f, 0.33f);
}

using Builder = void (*)(MeshWriter&, float);
// The one list of animals: Build and Kinds both read it, so a new head needs only its function and
// an entry here.
const std::map<std::string, Builder>& Builders() {
    static const std::map<std::string, Builder> b = {
        {"bear", &Bear}, {"cat", &Cat}, {"pig", &Pig}, {"frog", &Frog}, {"chick", &Chick}};
    return b;
}

}  // namespace

MeshPtr Build(const std::string& kind, float radius) {
    auto it = Builders().find(kind);
    if (it == Builders().end()) return nullptr;
    MeshWriter w("Animal." + kind);
    it->second(w, radius);
    return w.Finish();
}

const std::vector<std::string>& Kinds() {
    // Collected once from the map, hence in alphabetical order: bear, cat, chick, frog, pig.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (auto& [name, b] : Builders()) k.push_back(name);
        return k;
    }();
    return kinds;
}

}  // namespace AnimalMesh
