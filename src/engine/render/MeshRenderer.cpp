/*
 * Submits the mesh of the object's MeshFilter with its transform, and nothing when filter or mesh
 * is absent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::Collect(DrawCollector& out, const CameraView&) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    out.AddMesh(*this, *filter->mesh, DrawMaterial(DefaultMaterials::Lit()),
                transform().localToWorldMatrix());
}

Vector3 MeshRenderer::SortCenter() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return transform().position();
    // Uses the bounds centre, not the pivot: a cylinder from local y = 0 to 1 sorts by y = 0.5.
    return transform().TransformPoint(filter->mesh->bounds().center());
}

}  // namespace engine
