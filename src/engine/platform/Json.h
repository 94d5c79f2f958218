#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Result.h"

namespace engine {

/// One named member of a record, for JSON.
template <typename Record, typename Member>
struct JsonField {
    // Only the pointer is kept, so the name must outlive the field; a string literal does.
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr JsonField<Record, Member> Field(const char* name, Member Record::*member) {
    return {name, member};
}

// Keeps the fields by value in the order given, which is the order in which Read visits them.
template <typename... F>
constexpr std::tuple<F...> Fields(F... fields) {
    return std::tuple<F...>(fields...);
}

/// A record declares its fields once and gets Json::ToJson / Json::FromJson:
///
///     struct Profile {
///         int gold = 0;
///         std::vector<int> skins;
///         DateTime lastPlay;
///         static auto JsonFields() {
///             return engine::Fields(engine::Field("gold", &Profile::gold),
///                                   engine::Field("skins", &Profile::skins),
///                                   engine::Field("lastPlay", &Profile::lastPlay));
///         }
///     };
///
/// Members may be numbers, bool, strings, enums (as numbers), DateTime (ISO 8601 text),
/// other records, std::optional, std::vector and std::map with string keys of these, and
/// nlohmann::json itself.
template <typename T>
concept JsonRecord = requires {
    T::JsonFields();
};

namespace Json {

namespace detail {
// These traits match a type exactly as written, so a const or reference type falls to the false
// case. The string map trait accepts any comparator but only std::string keys.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

Status Mismatch(const std::string& path, const char* expected, const nlohmann::json& got);
nlohmann::json WriteFloat(float value);
Status ReadDate(const nlohmann::json& j, DateTime& out, const std::string& path);
Status OutOfRange(const std::string& path, const nlohmann::json& got);
Status ReadInteger(const nlohmann::json& j, long double low, long double high, long double& out,
                   const std::string& path);
std::string Join(const std::string& path, const std::string& name);
}  // namespace detail

template <typename T>
nlohmann::json ToJson(const T& value) {
    using namespace detail;
    if constexpr (JsonRecord<T>) {
        nlohmann::json out = nlohmann::json::object();
        std::apply([&](const auto&... f) { ((out[f.name] = ToJson(value.*(f.member))), ...); },
                   T::JsonFields());
        return out;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : nlohmann::json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) out.push_back(ToJson(item));
        return out;
    } else if constexpr (IsStringMap<T>::value) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value) out[key] = ToJson(item);
        return out;
    } else {
        return nlohmann::json(value);
    }
}

/// Reads `j` into `out`. Members missing from `j` (or null) keep their values in `out`;
/// a wrong-typed one fails with its path ("member 'profile.skins[2]': expected ...").
template <typename T>
Status Read(const nlohmann::json& j, T& out, const std::string& path = "") {
    using namespace detail;
    if constexpr (JsonRecord<T>) {
        if (!j.is_object()) return Mismatch(path, "an object", j);
        Status status;
        std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    if (!status) return;
                    auto it = j.find(field.name);
                    if (it != j.end() && !it->is_null())
                        status = Read(*it, out.*(field.member), Join(path, field.name));
                };
                (one(f), ...);
            },
            T::JsonFields());
        return status;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ReadDate(j, out, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Mismatch(path, "true or false", j);
        out = j.get<bool>();
        return {};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                   std::type_identity<T>>::type;
        long double value = 0;
        Status s = ReadInteger(j, (long double)std::numeric_limits<Number>::lowest(),
                               (long double)std::numeric_limits<Number>::max(), value, path);
        if (s) out = static_cast<T>(static_cast<Number>(value));
        return s;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return Mismatch(path, "a number", j);
        // A double past a float's range does not convert (undefined), it is out of range.
        const double value = j.get<double>();
        if (std::abs(value) > double(std::numeric_limits<T>::max())) return OutOfRange(path, j);
        out = static_cast<T>(value);
        return {};
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return Mismatch(path, "a string", j);
        out = j.get<std::string>();
        return {};
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = j;
        return {};
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return {};
        }
        typename T::value_type value = out.value_or(typename T::value_type{});
        Status s = Read(j, value, path);
        if (s) out = std::move(value);
        return s;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Mismatch(path, "an array", j);
        T items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (Status s = Read(j[i], items[i], path + "[" + std::to_string(i) + "]"); !s) return s;
        out = std::move(items);
        return {};
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return Mismatch(path, "an object", j);
        T items;
        for (const auto& [key, item] : j.items())
            if (Status s = Read(item, items[key], Join(path, key)); !s) return s;
        out = std::move(items);
        return {};
    } else {
        static_assert(JsonRecord<T>, "no JSON form for this member type; give it JsonFields()");
        return {};
    }
}

/// A new T (default-constructed, so its own member values stand for missing members) read from `j`.
template <typename T>
Result<T> FromJson(const nlohmann::json& j) {
    // Reading into a local means a half-read record is never handed out on failure.
    T out{};
    if (Status s = Read(j, out); !s) return Result<T>::Failure(s.Error());
    return out;
}

/// The deepest nesting of arrays and objects accepted from outside text: the readers and the
/// writer recurse, so a megabyte of brackets would otherwise overflow the stack.
constexpr int MAX_DEPTH = 100;
/// Fails, naming the line, when `text` nests arrays and objects deeper than `maxDepth`
/// (brackets inside strings do not count). Cheap: one pass, no allocation.
Status CheckDepth(std::string_view text, int maxDepth = MAX_DEPTH);
/// `value` as JSON text for a message, cut to about `max` characters with its full length.
std::string Excerpt(const nlohmann::json& value, std::size_t max = 60);
/// `text` cut to about `max` characters with its full length, for messages.
std::string Shorten(std::string_view text, std::size_t max = 60);

/// Parses text no deeper than MAX_DEPTH; a syntax error or a number out of range (1e400)
/// reports its position.
Result<nlohmann::json> Parse(std::string_view text);
/// Parse of everything `in` holds.
Result<nlohmann::json> ParseStream(std::istream& in);

// A negative indent gives one compact line; 0 or more puts members on lines of their own with that
// many spaces per level. Strings must be valid UTF-8, or dump throws.
template <typename T>
std::string ToText(const T& value, int indent = -1) {
    return ToJson(value).dump(indent);
}

/// Empty text, "null" and malformed text are failures, as is a wrong-typed member.
template <typename T>
Result<T> FromText(std::string_view text) {
    Result<nlohmann::json> j = Parse(text);
    if (!j) return Result<T>::Failure(j.Error());
    // Checked here because Read would accept null for some types, such as std::optional.
    if (j->is_null()) return Result<T>::Failure("JSON text is null");
    return FromJson<T>(*j);
}

}  // namespace Json
}  // namespace engine
