#pragma once
#include "engine/render/Mesh.h"

/// Which ball meshes can be drawn as a true sphere (one quad, ray-cast per pixel) without
/// a player seeing the difference: a closed sphere about the object's origin, smooth
/// normals, and fine enough that its outline already reads as a circle. A coarse sphere
/// (a faceted skin) keeps its facets: it is not round.
class RoundMesh {
  public:
    /// No edge, a quad's diagonal included, spans a wider angle than this: a sphere of 16
    /// segments and 8 rings (an outline within 2 % of a circle) is round, 12 by 6 is not.
    static constexpr float MAX_EDGE_DEGREES = 35.f;
    /// How far a vertex may sit from the radius, as a part of it.
    static constexpr float RADIUS_TOLERANCE = 0.01f;

    /// The sphere's radius in the mesh's space, or 0 when the mesh is not round.
    static float Radius(const engine::Mesh& mesh);
};
