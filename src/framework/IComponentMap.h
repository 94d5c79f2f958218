#pragma once
#include <memory>
#include <vector>

/// What Pool needs of every component map, whatever its component type.
class IComponentMap {
  public:
    virtual ~IComponentMap() = default;
    /// A snapshot of the ids: later changes to the map leave it untouched.
    virtual std::shared_ptr<const std::vector<int>> GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
    virtual void RemoveAll() = 0;
};
