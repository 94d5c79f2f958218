/*
 * Keeps lights listed in RenderWorld while they are enabled, and hands out the ambient colours by
 * reference from context state, so callers can change them in place.
 */
#include "engine/render/Light.h"

#include "engine/context/Context.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
struct Ambient {
    Color sky{0.56f, 0.58f, 0.64f, 1.f};
    Color ground{0.36f, 0.34f, 0.33f, 1.f};
};
}  // namespace

Color& RenderSettings::ambientSkyColor() {
    return ContextState<Ambient>().sky;
}
Color& RenderSettings::ambientGroundColor() {
    return ContextState<Ambient>().ground;
}

// m_registered is left out and stays false, so a copy adds itself on its own OnEnable.
Light::Light(const Light& other)
    : Component(other),
      color(other.color),
      intensity(other.intensity),
      shadows(other.shadows),
      shadowStrength(other.shadowStrength) {}

// Covers a light destroyed while still enabled, which would leave its pointer in the list.
Light::~Light() {
    if (m_registered) RenderWorld::Remove(this);
}

Vector3 Light::direction() const {
    return transform().forward();
}

void Light::OnEnable() {
    if (!m_registered) RenderWorld::Add(this);
    m_registered = true;
}

void Light::OnDisable() {
    if (m_registered) RenderWorld::Remove(this);
    m_registered = false;
}

}  // namespace engine
