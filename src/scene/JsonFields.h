#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "util/FieldCodec.h"
#include "util/JsonReader.h"

/// Reads the members of one JSON object of a template file. Unknown members are refused at
/// once (a typo must not fall back to a default); every failure names the file and member.
class JsonFields {
  public:
    JsonFields(const nlohmann::json& object, Korvo::JsonReader& reader,
               std::initializer_list<std::string_view> known);

    bool Has(std::string_view key) const { return m_Object.contains(key); }
    const nlohmann::json& At(std::string_view key) const;

    template <class T>
    void Required(std::string_view key, T& out) const {
        Korvo::JsonReader::Scope scope(m_Reader, key);
        auto it = m_Object.find(key);
        if (it == m_Object.end()) m_Reader.Fail("is missing");
        Korvo::FieldCodec<T>::Read(out, *it, m_Reader);
    }
    /// Leaves `out` as it is when the member is absent.
    template <class T>
    bool Optional(std::string_view key, T& out) const {
        auto it = m_Object.find(key);
        if (it == m_Object.end()) return false;
        Korvo::JsonReader::Scope scope(m_Reader, key);
        Korvo::FieldCodec<T>::Read(out, *it, m_Reader);
        return true;
    }
    /// A number that must lie in [lo, hi].
    void OptionalRange(std::string_view key, float& out, float lo, float hi) const;
    void RequiredRange(std::string_view key, float& out, float lo, float hi) const;

    Korvo::JsonReader& reader() const { return m_Reader; }

  private:
    void CheckRange(std::string_view key, float value, float lo, float hi) const;
    const nlohmann::json& m_Object;
    Korvo::JsonReader& m_Reader;
};

/// Vectors are written as [x, y] / [x, y, z].
template <>
struct Korvo::FieldCodec<engine::Vector2> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const engine::Vector2& v, JsonWriter&) { return {v.x, v.y}; }
    static void Read(engine::Vector2& v, const nlohmann::json& j, JsonReader& r);
};

template <>
struct Korvo::FieldCodec<engine::Vector3> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const engine::Vector3& v, JsonWriter&) { return {v.x, v.y, v.z}; }
    static void Read(engine::Vector3& v, const nlohmann::json& j, JsonReader& r);
};

/// Colours are "#RRGGBB" / "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct Korvo::FieldCodec<engine::Color> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const engine::Color& c, JsonWriter&) { return {c.r, c.g, c.b, c.a}; }
    static void Read(engine::Color& c, const nlohmann::json& j, JsonReader& r);
};
