#pragma once
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Which lit meshes are shaded at their vertices instead of their pixels. Software GL pays
/// for lighting per pixel, and a large flat receiver (the table) of a dull material looks
/// the same lit per vertex: its diffuse light is constant over each face, and its highlight
/// is too faint to show where it falls (under 4% of the light, however coarse the mesh).
class VertexLighting {
  public:
    /// The glossiest material still lit per vertex.
    static constexpr float MAX_GLOSS = 0.1f;
    /// The glossiness a material without one is drawn with.
    static constexpr float DEFAULT_GLOSS = 0.35f;

    /// Every triangle's three vertices share one normal.
    static bool FlatFaced(const Mesh& mesh);
    static float Gloss(const Material& material);
    static bool Suits(const Mesh& mesh, const Material& material);
};

}  // namespace engine
