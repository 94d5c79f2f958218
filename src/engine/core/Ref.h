#pragma once
#include <cassert>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A type-erased weak reference; what a RefVisitor sees.
class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(Object* target) { Reset(target); }

    Object* Target() const { return m_object && Object::IsAlive(m_slot, m_generation) ? m_object : nullptr; }
    /// The raw target even when dead (copying maps it to the copy).
    Object* RawTarget() const { return m_object; }
    void Reset(Object* target) {
        m_object = target;
        m_slot = target ? target->Slot() : 0;
        m_generation = target ? target->Generation() : 0;
    }

  protected:
    Object* m_object = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

/// A weak reference to a host object: reads as null once its target is destroyed. Every
/// reference kept across frames is one of these.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(AsObject(target)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(AsObject(static_cast<T*>(other.Get()))) {}

    T* Get() const {
        Object* o = Target();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const {
        T* p = Get();
        assert(p && "Calling through a dead or empty Ref; check `if (ref)` first.");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    static Object* AsObject(T* p) { return p ? static_cast<Object*>(p) : nullptr; }
};

template <class T>
Ref<T> AsRef(T* target) {
    return Ref<T>(target);
}

/// Walks the references an object declares. Copying a hierarchy uses it to re-point
/// references into the copy.
class RefVisitor {
  public:
    virtual ~RefVisitor() = default;
    virtual void Visit(RefBase& ref) = 0;

    template <class T>
    RefVisitor& operator()(Ref<T>& ref) {
        Visit(ref);
        return *this;
    }
};

}  // namespace engine
