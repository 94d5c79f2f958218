#pragma once
#include <cstdint>
#include <string>

namespace engine {

class RefVisitor;

/// Base of everything the host owns and hands out weak references to (game objects and
/// components). Each object takes a slot in a registry; the slot's generation changes when
/// the object dies, so a stale reference can never resolve to a newer object at the same
/// address.
class Object {
  public:
    Object();
    /// Copies get an identity of their own.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return m_instanceId; }
    uint32_t Slot() const { return m_slot; }
    uint32_t Generation() const { return m_generation; }

    /// Every reference this object keeps to other objects, declared once; copying a
    /// hierarchy re-points them through this.
    virtual void VisitRefs(RefVisitor& visitor);

    /// Whether the object at (slot, generation) still exists.
    static bool IsAlive(uint32_t slot, uint32_t generation);
    static Object* Resolve(uint32_t slot, uint32_t generation);

  private:
    void Register();
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
    int m_instanceId = 0;
};

}  // namespace engine
