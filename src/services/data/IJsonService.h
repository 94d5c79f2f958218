#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace Korvo {

/// Objects as JSON text. A record takes part by declaring its fields (engine::JsonRecord,
/// `static auto JsonFields()`), or through nlohmann's `to_json` / `from_json` (such a
/// `from_json` must leave members the text does not name at their default values).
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
        return Write(engine::Json::ToJson(object));
    }

    /// A T read from `text`, starting from a default T; nothing for empty text, "null",
    /// malformed text or members of the wrong type.
    template <class T>
    std::optional<T> FromJson(std::string_view text, std::string_view what = "json") {
        std::optional<nlohmann::json> value = Read(text, what);
        if (!value) return std::nullopt;
        if constexpr (engine::JsonRecord<T>) {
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
    /// A JSON text whose shape does not fit the record asked for.
    virtual void ReportMismatch(std::string_view what, std::string_view error) = 0;
};

}  // namespace Korvo
