#pragma once
#include <unordered_map>

namespace Korvo {

/// A table from T1 to tables from T2 to T3; indexing an absent key adds its empty table.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>> {
  public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.count(key2) != 0;
    }
};

}  // namespace Korvo
