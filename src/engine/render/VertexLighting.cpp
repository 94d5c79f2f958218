/*
 * Picks meshes for per-vertex lighting by shader, glossiness and flat faces, testing the cheap
 * conditions before walking the triangles.
 */
#include "engine/render/VertexLighting.h"

namespace engine {

bool VertexLighting::FlatFaced(const Mesh& mesh) {
    if (mesh.normals.size() != mesh.positions.size() || mesh.indices.size() < 3) return false;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3& a = mesh.normals[mesh.indices[t]];
        // The comparison is exact, so even slightly smoothed normals disqualify the mesh.
        if (mesh.normals[mesh.indices[t + 1]] != a || mesh.normals[mesh.indices[t + 2]] != a) return false;
    }
    return true;
}

float VertexLighting::Gloss(const Material& material) {
    // The default of 0.35 is above MAX_GLOSS, so a material without this property is never chosen.
    return material.HasProperty("_Glossiness") ? material.GetFloat("_Glossiness") : DEFAULT_GLOSS;
}

bool VertexLighting::Suits(const Mesh& mesh, const Material& material) {
    return material.shader == ShaderKind::Lit && Gloss(material) <= MAX_GLOSS && FlatFaced(mesh);
}

}  // namespace engine
