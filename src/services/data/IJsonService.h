#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "util/FieldTable.h"

namespace Korvo {

/// Objects as JSON text. A record takes part through its field table (Korvo::HasFields), by
/// declaring its fields to the platform (engine::JsonRecord), or through nlohmann's
/// `to_json` / `from_json` (which must leave members the text does not name at their
/// defaults). Reading is lenient where saved data needs it: members missing from the text
/// keep the new object's values and unknown ones are ignored, so a save written by an older
/// or newer build still loads.
class IJsonService {
  public:
    virtual ~IJsonService() = default;

    /// The text of a JSON value.
    virtual std::string Write(const nlohmann::json& value) = 0;
    /// The value of `text`; nothing for empty text, "null" or text that is not JSON (logged
    /// with `what`, so the message names the key or source it came from).
    virtual std::optional<nlohmann::json> Read(std::string_view text, std::string_view what) = 0;

    template <class T>
    std::string ToJson(const T& object) {
        if constexpr (HasFields<T>)
            return Write(T::Fields().ToJson(object));
        else
            return Write(engine::Json::ToJson(object));
    }

    /// A T read from `text`, starting from a default T; nothing for empty text, "null",
    /// malformed text or members of the wrong type.
    template <class T>
    std::optional<T> FromJson(std::string_view text, std::string_view what = "json") {
        std::optional<nlohmann::json> value = Read(text, what);
        if (!value) return std::nullopt;
        if constexpr (HasFields<T>) {
            try {
                T object{};
                ReadFields(object, *value, what);
                return object;
            } catch (const FieldError& e) {
                ReportMismatch(what, e.what());
                return std::nullopt;
            }
        } else if constexpr (engine::JsonRecord<T>) {
            engine::Result<T> object = engine::Json::FromJson<T>(*value);
            if (object) return std::move(*object);
            ReportMismatch(what, object.Error());
            return std::nullopt;
        } else {
            try {
                T object{};
                value->get_to(object);
                return object;
            } catch (const nlohmann::json::exception& e) {
                ReportMismatch(what, e.what());
                return std::nullopt;
            }
        }
    }

  protected:
    /// Each field the text names (and not as null); a member record inside is read by its
    /// own codec, which asks for every one of its fields.
    template <class T>
    static void ReadFields(T& object, const nlohmann::json& value, std::string_view what) {
        JsonReader reader{std::string(what)};
        if (!value.is_object()) reader.Fail("expected an object, found " + std::string(value.type_name()));
        for (const FieldInfo<T>& field : T::Fields().Fields()) {
            auto it = value.find(field.name);
            if (it == value.end() || it->is_null()) continue;
            JsonReader::Scope scope(reader, field.name);
            field.read(object, *it, reader);
        }
    }

    /// A JSON text whose shape does not fit the record asked for.
    virtual void ReportMismatch(std::string_view what, std::string_view error) = 0;
};

}  // namespace Korvo
