/*
 * Draws a sprite as a shared unit quad, scaled to the sprite's world size, shifted by its pivot
 * and placed by the object's transform.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFactory.h"

namespace engine {

void SpriteRenderer::Collect(DrawCollector& out, const CameraView&) {
    static const MeshPtr s_quad = MeshFactory::Quad(1.f, 1.f);
    const Sprite* s = sprite.get();
    const Vector2 size = s ? s->worldSize() : Vector2(1.f);
    const Vector2 pivot = s ? s->pivot : Vector2(0.5f);
    // A centred pivot shifts nothing; pivot x = 0 on a sprite 2 units wide shifts it right by 1.
    Matrix4x4 local =
        glm::translate(Matrix4x4(1.f), Vector3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0));
    // The scale acts before the shift, so a flip leaves the pivot offset unchanged.
    local = glm::scale(local, Vector3(size.x * (flipX ? -1.f : 1.f), size.y * (flipY ? -1.f : 1.f), 1.f));
    const Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
    const Texture* tex = s && s->texture ? s->texture.get() : nullptr;
    out.AddMesh(*this, *s_quad, DrawMaterial(DefaultMaterials::Sprite()),
                transform().localToWorldMatrix() * local, color, uv, tex);
}

}  // namespace engine
