#pragma once
#include <memory>
#include <vector>

/// Recycled components of one type: a stack of free ones.
template <class TComponent>
class ComponentPool {
  public:
    /// A free component, or a new default one when none is free.
    std::unique_ptr<TComponent> Get() {
        if (m_Pool.empty()) return std::make_unique<TComponent>();
        std::unique_ptr<TComponent> c = std::move(m_Pool.back());
        m_Pool.pop_back();
        return c;
    }
    void Free(std::unique_ptr<TComponent> component) {
        if (component) m_Pool.push_back(std::move(component));
    }
    size_t FreeCount() const { return m_Pool.size(); }

  private:
    std::vector<std::unique_ptr<TComponent>> m_Pool;
};
