#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

/// The names a configuration may refer to, by kind ("template", "material", "sprite",
/// "texture", "mesh"). A kind with no names listed is not checked.
class AssetNames {
  public:
    void Add(std::string_view kind, std::string name) { m_Names[std::string(kind)].insert(std::move(name)); }
    bool Knows(std::string_view kind) const { return m_Names.find(kind) != m_Names.end(); }
    bool Has(std::string_view kind, const std::string& name) const {
        auto it = m_Names.find(kind);
        return it != m_Names.end() && it->second.count(name) != 0;
    }

  private:
    std::map<std::string, std::set<std::string>, std::less<>> m_Names;
};
