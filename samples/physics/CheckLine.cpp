/*
 * Keeps a map from each touching ball's instance id to its rigidbody: trigger stays write it,
 * trigger exits erase it, and the fill test and the count read it.
 */
#include "CheckLine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace tubefill {

void CheckLine::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("Ball")) m_staying[other.gameObject().GetInstanceID()] = other.attachedRigidbody();
}

void CheckLine::OnTriggerExit(engine::Collider& other) {
    m_staying.erase(other.gameObject().GetInstanceID());
}

bool CheckLine::Full() const {
    for (const auto& [id, rb] : m_staying) {
        // A destroyed ball's reference tests false and is skipped; a ball falling at 3 units per
        // second does not count as resting.
        if (rb && glm::length(rb->velocity()) < 1.f) return true;
    }
    return false;
}

int CheckLine::Touching() const {
    int n = 0;
    for (const auto& [id, rb] : m_staying) n += rb ? 1 : 0;
    return n;
}

}  // namespace tubefill
