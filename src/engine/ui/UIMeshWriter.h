#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

/// What a graphic writes its geometry through: positions in the graphic's local units,
/// taken to screen pixels by its world matrix; colours multiplied by the subtree's alpha.
class UIMeshWriter {
  public:
    UIMeshWriter(UIDrawList& list, const Matrix4x4& localToScreen, float alpha);

    void SetTexture(const TexturePtr& texture) { m_list.SetTexture(texture); }
    uint32_t AddVertex(Vector2 local, Vector2 uv, const Color& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { m_list.AddTriangle(a, b, c); }
    /// An axis-aligned quad in local units with its uv rectangle.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color);
    /// The local offset that moves `local` onto a whole screen pixel (crisp text).
    Vector2 PixelSnapOffset(Vector2 local) const;
    Vector2 ToScreen(Vector2 local) const;
    UIDrawList& list() { return m_list; }
    int quadCount() const { return m_quads; }

  private:
    UIDrawList& m_list;
    Matrix4x4 m_matrix;
    float m_alpha;
    int m_quads = 0;
};

}  // namespace engine
