/*
 * Passes a component's identity queries on to its game object and reports changes of its switch to
 * Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

// The copy has no owner and counts as neither awoken, live nor started, so it goes through its own
// lifecycle.
Component::Component(const Component& other)
    : Object(other), m_cloner(other.m_cloner), m_callbacks(other.m_callbacks), m_enabled(other.m_enabled) {}

Transform& Component::transform() const {
    return m_gameObject->transform();
}
const std::string& Component::name() const {
    return m_gameObject->name;
}
const std::string& Component::tag() const {
    return m_gameObject->tag;
}
bool Component::CompareTag(const std::string& t) const {
    return m_gameObject->tag == t;
}

void Component::SetEnabled(bool enabled) {
    if (!CanDisable() || m_enabled == enabled) return;
    m_enabled = enabled;
    // Before Attach there is no owner, so only the flag changes.
    if (m_gameObject) Lifecycle::ComponentEnabledChanged(*this);
}

}  // namespace engine
