#include "engine/core/Object.h"

#include <vector>

#include "engine/context/Context.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct RegistrySlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    static constexpr Teardown TEARDOWN = Teardown::Registry;  // every object's destructor reaches it
    std::vector<RegistrySlot> slots{RegistrySlot{}};  // slot 0 is never used: an empty Ref points there
    std::vector<uint32_t> free;
    int nextInstanceId = 1;
};

Registry& R() {
    return ContextState<Registry>();
}

}  // namespace

Object::Object() {
    Register();
}

Object::Object(const Object&) {
    Register();
}

Object::~Object() {
    Registry& r = R();
    RegistrySlot& s = r.slots[m_slot];
    s.object = nullptr;
    ++s.generation;  // every Ref to this object now reads null, even if the slot is reused
    r.free.push_back(m_slot);
}

void Object::Register() {
    Registry& r = R();
    // Freed slots are reused before the table grows, last freed first, so its size follows the
    // peak number of objects alive at once, plus slot 0.
    if (r.free.empty()) {
        m_slot = uint32_t(r.slots.size());
        r.slots.push_back(RegistrySlot{});
    } else {
        m_slot = r.free.back();
        r.free.pop_back();
    }
    r.slots[m_slot].object = this;
    m_generation = r.slots[m_slot].generation;
    m_instanceId = r.nextInstanceId++;
}

void Object::VisitRefs(RefVisitor&) {}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    const Registry& r = R();
    return slot != 0 && slot < r.slots.size() && r.slots[slot].generation == generation &&
           r.slots[slot].object != nullptr;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    return IsAlive(slot, generation) ? R().slots[slot].object : nullptr;
}

}  // namespace engine
