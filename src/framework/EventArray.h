#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

/// One of the bus's lifecycle arrays: filled once (an array never filled walks nothing), then walked by index
/// each frame with no allocation. Entries whose behaviour was destroyed are skipped, as are inactive ones.
template <class I>
class EventArray {
  public:
    void Append(engine::Object* owner, I* behaviour) { m_Items.push_back({owner, behaviour}); }
    size_t Size() const { return m_Items.size(); }
    I* At(size_t index) const { return m_Items[index].owner ? m_Items[index].behaviour : nullptr; }

    template <class F>
    void Walk(F&& call) const {
        for (size_t i = 0; i < m_Items.size(); ++i) {
            const Item& item = m_Items[i];
            if (item.owner && item.behaviour->IsActive()) call(*item.behaviour);
        }
    }

  private:
    struct Item {
        engine::Ref<engine::Object> owner;
        I* behaviour;
    };
    std::vector<Item> m_Items;
};
