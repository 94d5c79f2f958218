/*
 * Keeps a renderer listed in the render world while it is enabled, and tracks whether its material
 * is shared or its own. The two flags carry this state: one makes material() clone just once, the
 * other keeps joining and leaving in pairs.
 */
#include "engine/render/RenderComponent.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// The ownership and registered flags keep their false defaults: the copy clones before its first
// edit through material() and joins the world by its own OnEnable.
RenderComponent::RenderComponent(const RenderComponent& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      m_material(other.m_material) {}

RenderComponent::~RenderComponent() {
    // The world holds raw pointers, so a renderer destroyed while registered must leave it here.
    if (m_registered) RenderWorld::Remove(this);
}

void RenderComponent::SetSharedMaterial(MaterialPtr material) {
    m_material = std::move(material);
    m_ownsMaterial = false;
}

Material& RenderComponent::material() {
    if (!m_ownsMaterial) {
        // Without a material the clone is made from the default lit one, so the reference returned
        // is valid either way.
        m_material = (m_material ? m_material : DefaultMaterials::Lit())->Clone();
        m_ownsMaterial = true;
    }
    return *m_material;
}

void RenderComponent::SetMaterial(const MaterialPtr& material) {
    m_material = material ? material->Clone() : nullptr;
    m_ownsMaterial = m_material != nullptr;
}

const Material& RenderComponent::DrawMaterial(const MaterialPtr& fallback) const {
    return m_material ? *m_material : *fallback;
}

Vector3 RenderComponent::SortCenter() const {
    return transform().position();
}

void RenderComponent::OnEnable() {
    if (!m_registered) RenderWorld::Add(this);
    m_registered = true;
}

void RenderComponent::OnDisable() {
    if (m_registered) RenderWorld::Remove(this);
    m_registered = false;
}

}  // namespace engine
