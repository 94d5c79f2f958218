#include "engine/context/Context.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> s_nextSerial{1};
}

Context::Context() : m_serial(s_nextSerial++) {}

Context::~Context() {
    // Teardown runs in this context: a state's destructor may still reach the others.
    Context* previous = t_current == this ? nullptr : t_current;
    t_current = this;
    while (DropNext()) {
    }
    t_current = previous;
}

std::size_t Context::NextSlotId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void* Context::Create(std::size_t id, int rank, Make make, Drop drop) {
    if (id >= m_slots.size()) m_slots.resize(id + 1);
    void* state = make();
    // A state made while another was being made (its constructor asked for it) keeps its own slot.
    Slot& slot = m_slots[id];
    if (slot.state) {
        drop(state);
        return slot.state;
    }
    slot = Slot{state, drop, rank, ++m_made};
    return state;
}

// Drops the state that goes first; a destructor may make or reach others, so each round
// looks again.
bool Context::DropNext() {
    Slot* next = nullptr;
    for (Slot& slot : m_slots) {
        if (!slot.state) continue;
        const bool first =
            !next || slot.rank < next->rank || (slot.rank == next->rank && slot.made > next->made);
        if (first) next = &slot;
    }
    if (!next) return false;
    void* state = next->state;
    const Drop drop = next->drop;
    const std::size_t index = std::size_t(next - m_slots.data());
    drop(state);
    // The destructor may have grown the table; clear by index.
    if (m_slots[index].state == state) m_slots[index].state = nullptr;
    return true;
}

}  // namespace engine
