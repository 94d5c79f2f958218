#pragma once
#include <vector>

namespace engine {

/// A vector borrowed for the length of a scope from a per-thread spare of its type, handed
/// back (emptied, its room kept) when the scope ends: lists rebuilt every frame stop going to
/// the heap once they have grown. A nested borrow of the same type while one is out gets a
/// fresh vector, so borrowing is always safe, only not always free.
template <class T>
class ScratchBuffer {
  public:
    ScratchBuffer() {
        m_items.swap(Spare());
        m_items.clear();
    }
    ~ScratchBuffer() {
        m_items.clear();
        if (m_items.capacity() >= Spare().capacity()) Spare().swap(m_items);
    }
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;

    std::vector<T>& operator*() { return m_items; }
    std::vector<T>* operator->() { return &m_items; }

  private:
    static std::vector<T>& Spare() {
        thread_local std::vector<T> spare;
        return spare;
    }
    std::vector<T> m_items;
};

}  // namespace engine
