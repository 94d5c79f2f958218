#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Position, rotation and scale in a hierarchy. Every game object has exactly one.
class Transform final : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    void Translate(const Vector3& delta);      ///< in world space
    void Rotate(const Vector3& eulerDegrees);  ///< in local space

    Transform* parent() const { return m_parent; }
    Transform& root();
    /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
    /// A parent inside this transform's own subtree is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return int(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Set whenever the world pose changes; cleared by whoever watches it.
    bool hasChanged = false;
    /// Increases on every change of the world pose (own or an ancestor's).
    uint64_t WorldVersion() const { return m_worldVersion; }

  protected:
    bool CanDisable() const override { return false; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class Instantiator;
    void MarkDirty();
    void DetachFromParent();

    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Matrix4x4 m_world{1.f};
    mutable bool m_worldDirty = true;
    uint64_t m_worldVersion = 0;
};

}  // namespace engine
