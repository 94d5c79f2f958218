#pragma once
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// A tube's shape: a closed 2D cross-section (x, z, counter-clockwise seen from above or
/// either way: the winding is detected) extruded along +y from y = 0 to `height`.
struct TubeShape {
    std::vector<Vector2> section;
    float height = 4.f;
    float wallThickness = 0.08f;
    bool floor = true;
    float floorThickness = 0.08f;
};

/// Mesh generators. Every mesh is centred on its origin unless said otherwise, has normals
/// and uvs, and winds its front faces outwards.
class MeshFactory {
  public:
    /// UV: u = atan2(z, x) / 2pi (wrapped to [0,1)), v = 1 at the top; the ball impostor
    /// uses the same mapping so a skin looks the same on either.
    static MeshPtr Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
    /// A ring around the y axis.
    static MeshPtr Torus(float majorRadius = 0.35f, float minorRadius = 0.15f, int segments = 32,
                         int sides = 16);
    static MeshPtr Box(const Vector3& size = {1, 1, 1});
    /// Facing -z (towards a default camera), uv 0..1 over the quad.
    static MeshPtr Quad(float width = 1.f, float height = 1.f);
    /// Base at y = 0.
    static MeshPtr Cylinder(float radius = 0.5f, float height = 1.f, int segments = 32, bool caps = true);
    /// Base at y = 0, tip at y = height.
    static MeshPtr Cone(float radius = 0.5f, float height = 1.f, int segments = 24);
    /// Walls of thickness `wallThickness` around the section, an open top with a rim, and a
    /// floor when asked. Sharp corners of the section stay sharp, gentle ones are smoothed.
    static MeshPtr Tube(const TubeShape& shape);
    /// A regular polygon of `sides` around the origin (for tube sections).
    static std::vector<Vector2> CircleSection(float radius, int sides);
    /// A rectangle with rounded corners (for tube sections).
    static std::vector<Vector2> RoundedRectSection(float width, float depth, float cornerRadius,
                                                   int cornerSides = 6);

    /// Friendly animal heads about the size of a ball of `radius`, parts tinted by vertex
    /// colours: "bear", "cat", "pig", "frog", "chick". Null for an unknown name.
    static MeshPtr Animal(const std::string& kind, float radius = 0.5f);
    static const std::vector<std::string>& AnimalKinds();
};

}  // namespace engine
