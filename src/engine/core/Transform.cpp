/*
 * Stores a node's local position, rotation and scale and derives world values from them up the
 * parent chain. The world setters convert into the parent's space and end in the local setters,
 * which mark the node and its whole subtree dirty; localToWorldMatrix rebuilds its cached matrix
 * on the next read. SetParent also keeps the scene's root list in step and tells Lifecycle when
 * the move switches the object on or off.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Parent, children and the cached matrix are not copied; whoever makes the copy has to link it
// into a hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale) {}

// Does not stop at nodes that are already dirty, so the version and hasChanged record every change
// throughout the subtree. The cost grows with the size of that subtree.
void Transform::MarkDirty() {
    m_worldDirty = true;
    ++m_worldVersion;
    hasChanged = true;
    for (Transform* c : m_children) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    m_localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Rotate multiplies onto the stored value, so without this rounding errors would build up and
    // the quaternion would drift from unit length.
    m_localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    m_localScale = s;
    MarkDirty();
}

// Sets both values for one walk of the subtree instead of two.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    m_localPosition = p;
    m_localRotation = glm::normalize(q);
    MarkDirty();
}

Vector3 Transform::localEulerAngles() const {
    return math::EulerAngles(m_localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& d) {
    SetLocalRotation(math::Euler(d));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_worldDirty) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
        Matrix4x4 local = glm::translate(Matrix4x4(1.f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                          glm::scale(Matrix4x4(1.f), m_localScale);
        // The call brings the parent up to date first, so the climb ends at the nearest ancestor
        // whose matrix is still valid.
        m_world = m_parent ? m_parent->localToWorldMatrix() * local : local;
        m_worldDirty = false;
    }
    return m_world;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Inverted afresh on each call, and needs a non-zero scale on every axis up the chain.
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unturned, unscaled parent at (10, 0, 0), the world point (12, 0, 0) is stored as
    // (2, 0, 0).
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    // Multiplied from the rotations rather than read from the matrix, which has scale mixed in.
    return m_parent ? glm::normalize(m_parent->rotation() * m_localRotation) : m_localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World is parent * local, so local is inverse(parent) * world; the order matters.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (!m_parent) {
        SetLocalPositionAndRotation(p, q);
        return;
    }
    SetLocalPositionAndRotation(m_parent->InverseTransformPoint(p), glm::inverse(m_parent->rotation()) * q);
}

Vector3 Transform::eulerAngles() const {
    return math::EulerAngles(rotation());
}
void Transform::SetEulerAngles(const Vector3& d) {
    SetRotation(math::Euler(d));
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations in between, so it is only approximate below a
    // turned parent with uneven scale.
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const {
    // Uses the rotation alone, so position and scale have no effect and the length is kept.
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& delta) {
    // The delta runs along the world axes, whatever way the node is turned.
    SetPosition(position() + delta);
}
void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns the node about its own axes, not its parent's.
    SetLocalRotation(m_localRotation * math::Euler(eulerDegrees));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

// A node counts as its own child here, which is how SetParent also refuses to put a node under
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Only unlinks: marking dirty, relinking and callbacks are left to the caller.
void Transform::DetachFromParent() {
    GameObject& go = gameObject();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
    } else if (go.scene()) {
        go.scene()->RemoveRoot(&go);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: " + gameObject().name + " cannot become a child of its own descendant " +
                   parent->gameObject().name);
        return;
    }
    GameObject& go = gameObject();
    // The active state and world values must be read before detaching, while the old parent still
    // counts.
    const bool wasActive = go.activeInHierarchy();
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    // Without a new parent the object stays in its own scene and becomes a root there.
    Scene* target = parent ? parent->gameObject().scene() : go.scene();
    if (target && target != go.scene()) GameObject::MoveToScene(go, *target);
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
    } else if (go.scene()) {
        go.scene()->AddRoot(&go);
    }

    if (worldPositionStays) {
        const Vector3 ps = parent ? parent->lossyScale() : Vector3(1);
        m_localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        m_localRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRot) : worldRot;
        // World scale 6 under a parent scale of 2 gives local 3; an axis where the parent's scale
        // is 0 keeps the world value to avoid dividing by zero.
        m_localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                               ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                               ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
    // Needed even when the local values were kept, because the new parent changes the world
    // matrix.
    MarkDirty();

    const bool isActive = go.activeInHierarchy();
    // Callbacks come last, when the new links are in place, and only if the effective active state
    // changed.
    if (wasActive && !isActive) Lifecycle::Deactivate(go);
    if (!wasActive && isActive) Lifecycle::Activate(go);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < int(m_children.size()) ? m_children[size_t(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (m_parent) {
        list = &m_parent->m_children;
    } else if (gameObject().scene()) {
        // Roots are listed as game objects, so a list of their transforms is built to share the
        // search below.
        for (GameObject* r : gameObject().scene()->roots()) roots.push_back(&r->transform());
        list = &roots;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : int(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        if (Scene* s = gameObject().scene()) {
            // Taken off first, because AddRoot ignores an object that is still listed.
            s->RemoveRoot(&gameObject());
            s->AddRoot(&gameObject(), index);
        }
        return;
    }
    auto& list = m_parent->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal: in a list of 4, three siblings remain and index 3 is the last
    // place.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Far beyond any real list, so the clamp, or AddRoot for a root, turns it into the end.
    SetSiblingIndex(1 << 30);
}

// Goes down one name per step: "Arm/Hand" looks for a direct child Arm, then for Hand among its
// children. The first match at each level is final, so a second Arm is not tried when the first
// has no Hand.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->m_children) {
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        }
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this node and gives null, like a name that is not found.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

}  // namespace engine
