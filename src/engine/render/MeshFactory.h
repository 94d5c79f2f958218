#pragma once
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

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
    /// A regular polygon of `sides` around the origin (caps, extrusion sections).
    static std::vector<Vector2> CircleSection(float radius, int sides);
    /// A rectangle with rounded corners (extrusion sections).
    static std::vector<Vector2> RoundedRectSection(float width, float depth, float cornerRadius,
                                                   int cornerSides = 6);
};

}  // namespace engine
