#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/JsonReader.h"

/// Level templates that start from another one: `"extends": "Level 2"` takes every member of
/// that template (itself perhaps extending a third) and merges this entry's members over it
/// (objects member by member, everything else replaced; null removes a member).
class LevelTemplateExtends {
  public:
    struct Entry {
        std::string file;
        size_t index;
        const nlohmann::json* json;
    };

    explicit LevelTemplateExtends(const std::vector<Entry>& entries) : m_Entries(entries) {}

    /// The entry with its bases merged in, without "extends". Fails through `reader` (at the
    /// entry) on an unknown base or a loop.
    nlohmann::json Resolve(const Entry& entry, Korvo::JsonReader& reader) const;

  private:
    const Entry* Find(const std::string& name) const;
    nlohmann::json Resolve(const Entry& entry, Korvo::JsonReader& reader,
                           std::vector<std::string>& chain) const;

    std::vector<Entry> m_Entries;
};
