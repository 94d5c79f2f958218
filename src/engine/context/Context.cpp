#include "engine/context/Context.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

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

std::size_t Context::NextSlot() {
    static std::atomic<std::size_t> next{0};
    const std::size_t slot = next++;
    if (slot >= MAX_STATES) {
        std::fprintf(stderr, "engine::Context: more than %zu kinds of state; raise MAX_STATES\n", MAX_STATES);
        std::abort();
    }
    return slot;
}

void* Context::Create(std::size_t slot, int rank, Make make, Drop drop) {
    void* state = make();
    // A state made while this one was being made (its constructor asked for it) keeps its place.
    if (m_states[slot]) {
        drop(state);
        return m_states[slot];
    }
    m_states[slot] = state;
    m_made[slot] = Made{drop, rank, ++m_order};
    return state;
}

// Drops the state that goes first; a destructor may make or reach others, so each round
// looks again. The state stays reachable while its destructor runs.
bool Context::DropNext() {
    std::size_t next = MAX_STATES;
    for (std::size_t i = 0; i < MAX_STATES; ++i) {
        if (!m_states[i]) continue;
        const bool first = next == MAX_STATES || m_made[i].rank < m_made[next].rank ||
                           (m_made[i].rank == m_made[next].rank && m_made[i].order > m_made[next].order);
        if (first) next = i;
    }
    if (next == MAX_STATES) return false;
    void* state = m_states[next];
    m_made[next].drop(state);
    if (m_states[next] == state) m_states[next] = nullptr;
    return true;
}

}  // namespace engine
