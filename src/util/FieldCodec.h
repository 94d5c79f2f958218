/*
 * Converts single field values between C++ and JSON, with the codec chosen at compile time from
 * the field's type. Writing returns a JSON value; reading checks the form of the JSON first and
 * reports a mismatch through the reader, whose Fail throws, so the conversion after a check runs
 * only on a value that passed it. List and record codecs recurse: a list calls the codec of its
 * element type, and a record goes through its field table, which calls the codecs of its members.
 * The reader handed down carries the file and member path that errors name.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/EnumNames.h"
#include "util/FieldKind.h"
#include "util/JsonReader.h"

namespace Korvo {

// Only declared here because FieldTable.h itself includes this header; the full type must be known
// where a record's codec is instantiated.
template <class R>
class FieldTable;

/// A record with a field table: `static const FieldTable<R>& Fields();`.
template <class R>
concept HasFields = requires {
    { R::Fields() } -> std::same_as<const FieldTable<R>&>;
};

/// How one type of field is written to and read from JSON. Specialise it for a custom field
/// type with `kind`, `Write(const M&, JsonWriter&)` and `Read(M&, const json&, JsonReader&)`.
template <class M, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static nlohmann::json Write(const bool& v, JsonWriter&) { return v; }
    static void Read(bool& v, const nlohmann::json& j, JsonReader& r) {
        if (!j.is_boolean()) r.Fail("expected true or false, found " + j.dump());
        v = j.get<bool>();
    }
};

/// Whole numbers: an integral JSON number within the type's range (3.0 counts, 3.5 does not).
template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_same_v<I, int> || std::is_same_v<I, int64_t>>> {
    static constexpr FieldKind kind = std::is_same_v<I, int> ? FieldKind::Int : FieldKind::Int64;
    static nlohmann::json Write(const I& v, JsonWriter&) { return v; }
    static void Read(I& v, const nlohmann::json& j, JsonReader& r) { v = ReadWhole<I>(j, r); }

    template <class T>
    static T ReadWhole(const nlohmann::json& j, JsonReader& r) {
        if (!j.is_number()) r.Fail("expected a whole number, found " + j.dump());
        const double d = j.get<double>();
        // A fraction shows as a difference from the floor: 3.0 passes, while -0.5 has the floor -1
        // and fails.
        if (j.is_number_float() && d != std::floor(d)) r.Fail("expected a whole number, found " + j.dump());
        // Compared as unsigned, since casting a huge value to a signed type first could wrap it
        // into range. For int, 3000000000 exceeds 2147483647 and fails here.
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<T>::max()))
            r.Fail("number " + j.dump() + " is out of range");
        // Negative numbers parse as signed integers and return from this branch without passing
        // through the double, which holds whole numbers exactly only up to 2^53.
        if (j.is_number_integer() && !j.is_number_unsigned()) {
            const int64_t i = j.get<int64_t>();
            if (i < int64_t(std::numeric_limits<T>::min()) || i > int64_t(std::numeric_limits<T>::max()))
                r.Fail("number " + j.dump() + " is out of range");
            return T(i);
        }
        if (d < double(std::numeric_limits<T>::min()) || d > double(std::numeric_limits<T>::max()))
            r.Fail("number " + j.dump() + " is out of range");
        // An unsigned value is taken from its stored integer, not from d: 9007199254740993 (2^53 +
        // 1) would come out of the double as 9007199254740992.
        return j.is_number_unsigned() ? T(j.get<uint64_t>()) : T(d);
    }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr FieldKind kind = std::is_same_v<F, float> ? FieldKind::Float : FieldKind::Double;
    static nlohmann::json Write(const F& v, JsonWriter&) { return v; }
    static void Read(F& v, const nlohmann::json& j, JsonReader& r) {
        // Integral JSON numbers pass too, so 3 reads as 3.0.
        if (!j.is_number()) r.Fail("expected a number, found " + j.dump());
        v = j.get<F>();
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static nlohmann::json Write(const std::string& v, JsonWriter&) { return v; }
    static void Read(std::string& v, const nlohmann::json& j, JsonReader& r) {
        if (!j.is_string()) r.Fail("expected a text, found " + j.dump());
        v = j.get<std::string>();
    }
};

/// Enumerations: written as their numbers; read from a number or, when named, a name.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static nlohmann::json Write(const E& v, JsonWriter&) { return static_cast<int>(v); }
    static void Read(E& v, const nlohmann::json& j, JsonReader& r) {
        constexpr auto& names = EnumNames<E>::names;
        // A text given for an enum without names skips this block and fails the number check
        // below.
        if (j.is_string() && HasEnumNames<E>()) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (j.get<std::string>() == names[i]) {
                    // The position in the name table is the enum's value, so the names must follow
                    // the values from 0 without gaps.
                    v = static_cast<E>(i);
                    return;
                }
            }
            r.Fail("unknown value " + j.dump() + Expected());
        }
        // Stricter than the whole-number codec: 2.0 is stored as a float and is refused here.
        if (!j.is_number_integer())
            r.Fail("expected a number" + std::string(HasEnumNames<E>() ? " or a name" : "") + ", found " +
                   j.dump());
        const int64_t i = j.get<int64_t>();
        // With three names, 0 to 2 pass and 3 fails; an enum without names has no table to check
        // against.
        if (HasEnumNames<E>() && (i < 0 || i >= int64_t(names.size())))
            r.Fail("unknown value " + j.dump() + Expected());
        v = static_cast<E>(i);
    }
    static std::string Expected() {
        std::string list;
        for (const char* n : EnumNames<E>::names) list += std::string(list.empty() ? "" : ", ") + n;
        return list.empty() ? "" : " (expected one of " + list + ")";
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    static nlohmann::json Write(const std::vector<E>& v, JsonWriter& w) {
        nlohmann::json out = nlohmann::json::array();
        for (const E& e : v) out.push_back(FieldCodec<E>::Write(e, w));
        return out;
    }
    static void Read(std::vector<E>& v, const nlohmann::json& j, JsonReader& r) {
        if (!j.is_array()) r.Fail("expected a list, found " + Brief(j));
        v.clear();
        // Clearing first makes the resize build fresh elements, so no old value survives. Sizing
        // the list before reading also keeps each element at its final address, which matters
        // because a record element is identified to the reader by address.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // Adds a part such as "[3]" to the error path for this element and drops it at the end
            // of the iteration.
            JsonReader::Scope scope(r, i);
            FieldCodec<E>::Read(v[i], j[i], r);
        }
    }
    static std::string Brief(const nlohmann::json& j) {
        std::string text = j.dump();
        // A text of 40 characters stays whole; one of 41 is cut to 40 plus the dots, which keeps a
        // large value from flooding the message.
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }
};

/// Records with a field table: an object, or the name of a file that holds it (when the
/// reader allows links).
template <HasFields R>
struct FieldCodec<R> {
    static constexpr FieldKind kind = FieldKind::Record;
    static nlohmann::json Write(const R& v, JsonWriter& w) {
        // A link replaces the whole object, so the record's fields are not visited; a plain
        // JsonWriter returns null and the fields are written out.
        if (const std::string* link = w.LinkOf(RecordId::Of(v))) return *link;
        return R::Fields().ToJson(v, w);
    }
    static void Read(R& v, const nlohmann::json& j, JsonReader& r) {
        if (j.is_string()) {
            // The callback borrows v and r by reference, so it must run while both are alive. It
            // calls ReadObject rather than Read, so a linked content that is itself a text is
            // refused instead of followed as another link.
            r.ReadLinked(j.get<std::string>(), RecordId::Of(v),
                         [&v, &r](const nlohmann::json& linked) { ReadObject(v, linked, r); });
            return;
        }
        ReadObject(v, j, r);
    }
    /// A record may check itself once read: `void Validate(JsonReader&) const` (fail there
    /// with the reader, inside a Scope for the member at fault).
    static void ReadObject(R& v, const nlohmann::json& j, JsonReader& r) {
        // Fields are filled in place and the first bad one throws, leaving those before it already
        // changed. Validate therefore runs only on a completely read record, and nested records
        // have been validated before the one that holds them.
        R::Fields().FromJson(v, j, r);
        if constexpr (requires(const R& c) { c.Validate(r); }) v.Validate(r);
    }
};

}  // namespace Korvo
