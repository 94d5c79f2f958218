/*
 * Checks and converts the members of template JSON objects. The constructor compares every key
 * with the caller's list, after which the getters find a member, open a reader scope for its key
 * and pass the value to a FieldCodec. The codecs below turn number lists and colour strings into
 * engine types, sharing ReadNumbers for the lists.
 */
#include "scene/JsonFields.h"

#include <cmath>

namespace {

// Keeps quoted JSON short in error messages: text over 40 bytes is cut there and gets "...".
std::string Brief(const nlohmann::json& j) {
    std::string text = j.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

/// Reads `n` finite numbers from a JSON list of exactly that length.
template <size_t N>
void ReadNumbers(float (&out)[N], const nlohmann::json& j, Korvo::JsonReader& r, const char* what) {
    if (!j.is_array() || j.size() != N) r.Fail(std::string("expected ") + what + ", found " + Brief(j));
    for (size_t i = 0; i < N; ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>()))
            r.Fail(std::string("expected ") + what + ", found " + Brief(j));
        out[i] = j[i].get<float>();
    }
}

}  // namespace

// Both arguments are held by reference, so the JSON object and the reader must outlive this one.
JsonFields::JsonFields(const nlohmann::json& object, Korvo::JsonReader& reader,
                       std::initializer_list<std::string_view> known)
    : m_Object(object), m_Reader(reader) {
    if (!object.is_object()) reader.Fail("expected an object, found " + Brief(object));
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (std::string_view k : known) found = found || k == key;
        if (!found) {
            std::string list;
            for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            Korvo::JsonReader::Scope scope(reader, key);
            reader.Fail("unknown member (expected one of " + list + ")");
        }
    }
}

const nlohmann::json& JsonFields::At(std::string_view key) const {
    auto it = m_Object.find(key);
    if (it == m_Object.end()) {
        Korvo::JsonReader::Scope scope(m_Reader, key);
        // The dereference below relies on Fail not returning, since the iterator is at the end
        // here.
        m_Reader.Fail("is missing");
    }
    return *it;
}

void JsonFields::CheckRange(std::string_view key, float value, float lo, float hi) const {
    // Both ends are included. Testing for the good case also sends NaN to the failure, as its
    // comparisons are false.
    if (value >= lo && value <= hi) return;
    Korvo::JsonReader::Scope scope(m_Reader, key);
    m_Reader.Fail("must lie between " + std::to_string(lo) + " and " + std::to_string(hi) + ", found " +
                  std::to_string(value));
}

void JsonFields::OptionalRange(std::string_view key, float& out, float lo, float hi) const {
    // Only a value read from the JSON is checked; a default outside [lo, hi] would pass unnoticed.
    if (Optional(key, out)) CheckRange(key, out, lo, hi);
}

void JsonFields::RequiredRange(std::string_view key, float& out, float lo, float hi) const {
    Required(key, out);
    CheckRange(key, out, lo, hi);
}

void Korvo::FieldCodec<engine::Vector2>::Read(engine::Vector2& v, const nlohmann::json& j, JsonReader& r) {
    float n[2];
    // Numbers go into a local array first, so v is assigned only after the whole list has been
    // accepted.
    ReadNumbers(n, j, r, "[x, y]");
    v = engine::Vector2(n[0], n[1]);
}

void Korvo::FieldCodec<engine::Vector3>::Read(engine::Vector3& v, const nlohmann::json& j, JsonReader& r) {
    float n[3];
    ReadNumbers(n, j, r, "[x, y, z]");
    v = engine::Vector3(n[0], n[1], n[2]);
}

void Korvo::FieldCodec<engine::Color>::Read(engine::Color& c, const nlohmann::json& j, JsonReader& r) {
    if (j.is_string()) {
        if (!engine::Color::FromHex(j.get<std::string>().c_str(), c))
            r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Brief(j));
        return;
    }
    // Three numbers mean an opaque colour, so [1, 0.5, 0] gets alpha 1. Anything else that isn't a
    // string goes to the four-number read, whose message therefore lists all the accepted forms.
    if (j.is_array() && j.size() == 3) {
        float n[3];
        ReadNumbers(n, j, r, "[r, g, b] or [r, g, b, a]");
        c = engine::Color(n[0], n[1], n[2], 1.f);
    } else {
        float n[4];
        ReadNumbers(n, j, r, "a colour \"#RRGGBB\", [r, g, b] or [r, g, b, a]");
        c = engine::Color(n[0], n[1], n[2], n[3]);
    }
    // ReadNumbers only ensures finite values, so a list written in 0..255 is caught here.
    for (float ch : {c.r, c.g, c.b, c.a}) {
        if (ch < 0.f || ch > 1.f) r.Fail("colour channels lie between 0 and 1, found " + Brief(j));
    }
}
