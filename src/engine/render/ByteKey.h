#pragma once
#include <cstring>
#include <vector>

namespace engine {

/// The bytes of what a cached picture was made from: put this frame's inputs in, then
/// Commit tells whether they differ from the last committed ones.
class ByteKey {
  public:
    template <typename T>
    void Put(const T& value) {
        const size_t at = m_next.size();
        m_next.resize(at + sizeof(T));
        std::memcpy(&m_next[at], &value, sizeof(T));
    }
    /// True when this frame's bytes differ from the last commit's (or there was none).
    bool Commit() {
        const bool changed = m_next != m_last || !m_any;
        m_last.swap(m_next);
        m_next.clear();
        m_any = true;
        return changed;
    }
    /// Forgets the last commit: the next one reports a change.
    void Reset() {
        m_last.clear();
        m_next.clear();
        m_any = false;
    }

  private:
    std::vector<unsigned char> m_last, m_next;
    bool m_any = false;
};

}  // namespace engine
