#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/FieldCodec.h"
#include "util/FieldError.h"
#include "util/JsonReader.h"

namespace Korvo {

template <class R>
struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<nlohmann::json(const R&, JsonWriter&)> write;
    std::function<void(R&, const nlohmann::json&, JsonReader&)> read;
};

/// A record's fields, listed once in declaration order with their names and members; the
/// JSON form, the developer menu's editors and the scenario runner's set / dump all use it.
///   static const FieldTable<Game>& Fields() {
///       static const auto table = FieldTable<Game>().Add("isDebugReset", &Game::isDebugReset) ...;
template <class R>
class FieldTable {
  public:
    template <class M>
    FieldTable& Add(std::string name, M R::*member) {
        m_Fields.push_back(
            {std::move(name), FieldCodec<M>::kind,
             [member](const R& r, JsonWriter& w) { return FieldCodec<M>::Write(r.*member, w); },
             [member](R& r, const nlohmann::json& j, JsonReader& reader) {
                 FieldCodec<M>::Read(r.*member, j, reader);
             }});
        return *this;
    }

    const std::vector<FieldInfo<R>>& Fields() const { return m_Fields; }
    const FieldInfo<R>* Find(std::string_view name) const {
        for (const FieldInfo<R>& f : m_Fields) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }

    nlohmann::json ToJson(const R& record) const {
        JsonWriter plain;
        return ToJson(record, plain);
    }
    nlohmann::json ToJson(const R& record, JsonWriter& writer) const {
        nlohmann::json out = nlohmann::json::object();
        for (const FieldInfo<R>& f : m_Fields) out[f.name] = f.write(record, writer);
        return out;
    }

    /// Every field must be present and no other member may be: a typo is an error, not a
    /// silently kept default.
    void FromJson(R& record, const nlohmann::json& j, JsonReader& reader) const {
        if (!j.is_object()) reader.Fail("expected an object, found " + Brief(j));
        for (const auto& [key, value] : j.items()) {
            if (!Find(key)) {
                JsonReader::Scope scope(reader, key);
                reader.Fail("unknown member");
            }
        }
        for (const FieldInfo<R>& f : m_Fields) {
            JsonReader::Scope scope(reader, f.name);
            auto it = j.find(f.name);
            if (it == j.end()) reader.Fail("is missing");
            f.read(record, *it, reader);
        }
    }

    /// One field by name from a JSON value (scenario "set", developer menu); a FieldError
    /// names the field when it is unknown or the value does not fit.
    void Set(R& record, std::string_view name, const nlohmann::json& value) const {
        JsonReader reader;
        JsonReader::Scope scope(reader, name);
        const FieldInfo<R>* f = Find(name);
        if (!f) reader.Fail("no such field");
        f->read(record, value, reader);
    }
    nlohmann::json Get(const R& record, std::string_view name) const {
        const FieldInfo<R>* f = Find(name);
        if (!f) throw FieldError({}, std::string(name), "no such field");
        JsonWriter plain;
        return f->write(record, plain);
    }

  private:
    static std::string Brief(const nlohmann::json& j) {
        std::string text = j.dump();
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }
    std::vector<FieldInfo<R>> m_Fields;
};

}  // namespace Korvo
