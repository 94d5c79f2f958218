/*
 * Stores components by integer id and hands removed ones to an internal pool for reuse. Additions
 * pass through RequireAbsent and then Insert, which puts the id in both the hash map and the order
 * vector. A change marks two separate caches stale, and GetArrayObjID and GetListObjID each
 * rebuild their own on the next request.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ComponentPool.h"
#include "framework/IComponentMap.h"

/// Components keyed by object id, recycled through their pool. Ids enumerate in the order
/// they were added.
template <class TComponent>
class ComponentMap : public IComponentMap {
  public:
    /// A component from the pool under `objID`. An id already present fails.
    TComponent& AddNew(int objID) {
        // Checking first means a duplicate id throws before a component has left the pool. A
        // recycled component keeps the values it had when freed, since neither the map nor the
        // pool resets it.
        RequireAbsent(objID);
        std::unique_ptr<TComponent> c = m_Pool.Get();
        TComponent& ref = *c;
        Insert(objID, std::move(c));
        return ref;
    }
    /// An id already present fails (std::invalid_argument).
    void Add(int objID, std::unique_ptr<TComponent> component) {
        RequireAbsent(objID);
        Insert(objID, std::move(component));
    }
    /// A missing id fails (std::out_of_range).
    TComponent& Get(int objID) const {
        auto it = m_Map.find(objID);
        if (it == m_Map.end())
            throw std::out_of_range("ComponentMap: no component for object id " + std::to_string(objID));
        return *it->second;
    }
    bool IsContain(int objID) const override { return m_Map.count(objID) != 0; }

    void Remove(int objID) override {
        auto it = m_Map.find(objID);
        if (it == m_Map.end()) return;
        m_Pool.Free(std::move(it->second));
        m_Map.erase(it);
        // The search finds the id because Insert wrote it to both containers; erasing it keeps the
        // others in order.
        m_Order.erase(std::find(m_Order.begin(), m_Order.end(), objID));
        MarkChanged();
    }
    void RemoveAll() override {
        for (int id : m_Order) m_Pool.Free(std::move(m_Map[id]));
        m_Map.clear();
        m_Order.clear();
        MarkChanged();
    }

    std::shared_ptr<const std::vector<int>> GetArrayObjID() override {
        if (m_IsArrayChanged) {
            // A new vector replaces the old one: with ids 5 and 9, a caller holding the array
            // still reads 5, 9 after Remove(5), while the next call returns just 9.
            m_ArrayObjID = std::make_shared<const std::vector<int>>(m_Order);
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }
    /// The cached list, refilled in place after a change.
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            // Removals touch m_Order and not this list, so a loop over the list survives them
            // until the next call here refills it.
            m_ListObjID.assign(m_Order.begin(), m_Order.end());
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }

    size_t Count() const { return m_Map.size(); }
    const ComponentPool<TComponent>& pool() const { return m_Pool; }

  private:
    void RequireAbsent(int objID) const {
        if (IsContain(objID))
            throw std::invalid_argument("ComponentMap: object id " + std::to_string(objID) +
                                        " is already present");
    }
    void Insert(int objID, std::unique_ptr<TComponent> component) {
        m_Map.emplace(objID, std::move(component));
        m_Order.push_back(objID);
        MarkChanged();
    }
    void MarkChanged() {
        m_IsArrayChanged = true;
        m_IsListChanged = true;
    }

    std::unordered_map<int, std::unique_ptr<TComponent>> m_Map;
    std::vector<int> m_Order;
    std::shared_ptr<const std::vector<int>> m_ArrayObjID;
    std::vector<int> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
    ComponentPool<TComponent> m_Pool;
};
