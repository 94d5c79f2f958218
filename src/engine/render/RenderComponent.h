#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class DrawCollector;
struct CameraView;

/// Base of everything that draws (mesh, ball, sprite, line, trail and particle renderers).
/// Enabled renderers on active objects join the render world; cameras pick them by layer.
class RenderComponent : public Component {
  public:
    RenderComponent() = default;
    RenderComponent(const RenderComponent& other);
    ~RenderComponent() override;

    /// The material as shared with other renderers (no copy).
    const MaterialPtr& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(MaterialPtr material);
    /// This renderer's own material: the shared one is cloned on first access, after which
    /// changes touch this renderer only.
    Material& material();
    /// Gives this renderer its own copy of `material`.
    void SetMaterial(const MaterialPtr& material);
    /// Whether material() has made (or SetMaterial given) this renderer its own copy.
    bool hasInstanceMaterial() const { return m_ownsMaterial; }

    bool castShadows = true;
    bool receiveShadows = true;
    /// Sprites and other transparent items sort by this first (higher draws later).
    int sortingOrder = 0;

    /// Once a frame before any camera draws (trails sample their object here).
    virtual void PreRender() {}
    /// Adds what this renderer draws as seen from `view`.
    virtual void Collect(DrawCollector& out, const CameraView& view) = 0;
    /// World-space centre used for sorting.
    virtual Vector3 SortCenter() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// The material to draw with: own or shared, else `fallback`.
    const Material& DrawMaterial(const MaterialPtr& fallback) const;

  private:
    MaterialPtr m_material;
    bool m_ownsMaterial = false;
    bool m_registered = false;
};

}  // namespace engine
