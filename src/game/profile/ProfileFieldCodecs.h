#pragma once
#include <map>
#include <string>

#include "engine/platform/DateTime.h"
#include "util/FieldCodec.h"

// Field types of the player profile that the general codecs do not cover.

namespace Korvo {

/// A date-time as ISO 8601 round-trip text ("2023-11-14T00:00:00+03:00").
template <>
struct FieldCodec<engine::DateTime> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const engine::DateTime& v, JsonWriter&) { return v.ToString(); }
    static void Read(engine::DateTime& v, const nlohmann::json& j, JsonReader& r) {
        if (!j.is_string()) r.Fail("expected an ISO 8601 date-time text, found " + j.dump());
        engine::Result<engine::DateTime> parsed = engine::DateTime::Parse(j.get<std::string>());
        if (!parsed)
            r.Fail("expected an ISO 8601 date-time, found " + j.dump() + " (" + parsed.Error() + ")");
        v = *parsed;
    }
};

/// A table from ids to flags as an object whose member names are the ids in decimal.
template <>
struct FieldCodec<std::map<int, bool>> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const std::map<int, bool>& v, JsonWriter&) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [id, flag] : v) out[std::to_string(id)] = flag;
        return out;
    }
    static void Read(std::map<int, bool>& v, const nlohmann::json& j, JsonReader& r) {
        if (!j.is_object()) r.Fail("expected an object of ids, found " + j.dump());
        std::map<int, bool> table;
        for (const auto& [key, flag] : j.items()) {
            JsonReader::Scope scope(r, key);
            std::size_t used = 0;
            int id = 0;
            try {
                id = std::stoi(key, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != key.size()) r.Fail("expected a decimal id as member name");
            FieldCodec<bool>::Read(table[id], flag, r);
        }
        v = std::move(table);
    }
};

}  // namespace Korvo
