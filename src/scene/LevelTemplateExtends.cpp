/*
 * Resolves "extends" by recursion: the base is resolved first, then the entry's own members are
 * merged over it, so the nearest entry wins. The entries only point at their JSON, which must
 * outlive the resolver.
 */
#include "scene/LevelTemplateExtends.h"

#include <algorithm>

// The first entry with the name is taken; entries that aren't objects are passed over.
const LevelTemplateExtends::Entry* LevelTemplateExtends::Find(const std::string& name) const {
    for (const Entry& e : m_Entries) {
        const nlohmann::json& j = *e.json;
        if (j.is_object() && j.contains("name") && j["name"] == name) return &e;
    }
    return nullptr;
}

nlohmann::json LevelTemplateExtends::Resolve(const Entry& entry, Korvo::JsonReader& reader) const {
    std::vector<std::string> chain;
    return Resolve(entry, reader, chain);
}

nlohmann::json LevelTemplateExtends::Resolve(const Entry& entry, Korvo::JsonReader& reader,
                                             std::vector<std::string>& chain) const {
    const nlohmann::json& j = *entry.json;
    if (!j.is_object() || !j.contains("extends")) return j;
    Korvo::JsonReader::Scope scope(reader, "extends");
    if (!j["extends"].is_string())
        reader.Fail("expected the name of a level template, found " + j["extends"].dump());
    const std::string base = j["extends"].get<std::string>();
    const std::string self = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    chain.push_back(self);
    // If A extends B and B extends A, the chain is A, then A and B; the base A is found in it and
    // the recursion stops instead of running forever.
    if (std::find(chain.begin(), chain.end(), base) != chain.end())
        reader.Fail("\"" + base + "\" extends itself through " + std::to_string(chain.size()) + " templates");
    const Entry* found = Find(base);
    if (!found) reader.Fail("no level template called \"" + base + "\"");
    nlohmann::json merged = Resolve(*found, reader, chain);
    // Works on a copy, since other entries may still extend this one and need its JSON unchanged.
    nlohmann::json patch = j;
    patch.erase("extends");
    merged.merge_patch(patch);
    return merged;
}
