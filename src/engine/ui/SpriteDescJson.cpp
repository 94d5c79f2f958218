/*
 * Reads a sprite description from JSON, choosing a check for each key and refusing keys it does
 * not know. A Reader passes through all the steps and holds the first error. Values go into a
 * local description that starts from the defaults, and the caller's copy is replaced only when
 * everything was accepted.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/Icons.h"
#include "engine/ui/SpriteDesc.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries the outcome of one parse. `error` may be null, in which case only `ok` tells of a
// failure.
struct Reader {
    std::string* error;
    bool ok = true;

    // Only the first failure writes the message; later ones cannot overwrite it. It always returns
    // false so that a check can return it directly. A width of 0 reads: field 'width' = 0:
    // expected 1.000000 to 2048.000000.
    bool Fail(const std::string& field, const json& value, const std::string& why) {
        if (ok && error) *error = "field '" + field + "' = " + value.dump() + ": " + why;
        ok = false;
        return false;
    }
    bool Number(const json& j, const std::string& field, float& out, float min, float max) {
        if (!j.is_number()) return Fail(field, j, "expected a number");
        const float v = j.get<float>();
        // Both limits are allowed values, and `out` is untouched on failure.
        if (v < min || v > max)
            return Fail(field, j, "expected " + std::to_string(min) + " to " + std::to_string(max));
        out = v;
        return true;
    }
    bool Int(const json& j, const std::string& field, int& out, int min, int max) {
        float v = 0;
        if (!Number(j, field, v, float(min), float(max))) return false;
        // A fraction is cut off, so 96.7 becomes 96. The detour through float is exact for whole
        // numbers in the ranges used here.
        out = int(v);
        return true;
    }
    bool Colour(const json& j, const std::string& field, Color& out) {
        // The type is tested first because get throws when the value is not a string.
        if (!j.is_string() || !Color::FromHex(j.get<std::string>().c_str(), out))
            return Fail(field, j, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return true;
    }
    bool Vec2(const json& j, const std::string& field, Vector2& out) {
        // The size is tested before the elements are indexed.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            return Fail(field, j, "expected [x, y]");
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    bool Object(const json& j, const std::string& field) {
        if (!j.is_object()) return Fail(field, j, "expected an object");
        return true;
    }
};

// Fields left out keep what `d` already holds. The prefix in the names makes an error point at the
// nested field, as in border.width. The loop runs on after a failure, but the first message
// stands.
bool ReadBorder(Reader& r, const json& j, SpriteDesc& d) {
    if (!r.Object(j, "border")) return false;
    for (const auto& [k, v] : j.items()) {
        if (k == "width")
            r.Number(v, "border.width", d.borderWidth, 0, 512);
        else if (k == "color")
            r.Colour(v, "border.color", d.borderColor);
        else
            r.Fail("border." + k, v, "unknown field");
    }
    return r.ok;
}

bool ReadShadow(Reader& r, const json& j, SpriteDesc& d) {
    if (!r.Object(j, "shadow")) return false;
    for (const auto& [k, v] : j.items()) {
        if (k == "blur")
            r.Number(v, "shadow.blur", d.shadowBlur, 0, 256);
        else if (k == "offset")
            r.Vec2(v, "shadow.offset", d.shadowOffset);
        else if (k == "color")
            r.Colour(v, "shadow.color", d.shadowColor);
        else
            r.Fail("shadow." + k, v, "unknown field");
    }
    return r.ok;
}

// The colour is optional, so it is created before Colour can write to it. A lip without a colour
// leaves it unset, which stands for the default shade.
bool ReadLip(Reader& r, const json& j, SpriteDesc& d) {
    if (!r.Object(j, "lip")) return false;
    for (const auto& [k, v] : j.items()) {
        if (k == "height")
            r.Number(v, "lip.height", d.lipHeight, 0, 512);
        else if (k == "color")
            d.lipColor.emplace(), r.Colour(v, "lip.color", *d.lipColor);
        else
            r.Fail("lip." + k, v, "unknown field");
    }
    return r.ok;
}

}  // namespace

bool ParseSpriteDesc(const json& j, SpriteDesc& d, std::string* error) {
    Reader r{error};
    if (!j.is_object()) return r.Fail("(sprite)", j, "expected an object");
    // Starting from the defaults keeps old values in `d` from leaking into the result.
    SpriteDesc out;
    for (const auto& [k, v] : j.items()) {
        // Stops at the first bad field. The library's default object sorts its keys, so that is
        // the first by name and not by place in the text.
        if (!r.ok) break;
        if (k == "shape") {
            if (!v.is_string() || (v != "roundedRect" && v != "circle" && v != "none"))
                r.Fail(k, v, "expected \"roundedRect\", \"circle\" or \"none\"");
            else
                out.shape = v.get<std::string>();
        } else if (k == "width") {
            r.Int(v, k, out.width, 1, 2048);
        } else if (k == "height") {
            r.Int(v, k, out.height, 1, 2048);
        } else if (k == "radius") {
            r.Number(v, k, out.radius, 0, 1024);
        } else if (k == "fill") {
            r.Colour(v, k, out.fill);
        } else if (k == "gradientTop") {
            // Gives Colour something to write to; if it fails, the whole local description is
            // dropped.
            out.gradientTop.emplace();
            r.Colour(v, k, *out.gradientTop);
        } else if (k == "border") {
            ReadBorder(r, v, out);
        } else if (k == "lip") {
            ReadLip(r, v, out);
        } else if (k == "shadow") {
            ReadShadow(r, v, out);
        } else if (k == "icon") {
            // An empty name is accepted and means no icon; any other must be found among the
            // icons.
            if (!v.is_string() || (!v.get<std::string>().empty() && !Icons::Find(v.get<std::string>())))
                r.Fail(k, v, "not a known icon");
            else
                out.icon = v.get<std::string>();
        } else if (k == "iconColor") {
            r.Colour(v, k, out.iconColor);
        } else if (k == "iconScale") {
            r.Number(v, k, out.iconScale, 0, 4);
        } else if (k == "iconOffset") {
            r.Vec2(v, k, out.iconOffset);
        } else if (k == "sliced") {
            if (!v.is_boolean())
                r.Fail(k, v, "expected true or false");
            else
                out.sliced = v.get<bool>();
        } else {
            // A misspelt key is reported here instead of silently leaving a default in place.
            r.Fail(k, v, "unknown field");
        }
    }
    // On failure `d` keeps its previous contents, even when some fields were read well.
    if (r.ok) d = out;
    return r.ok;
}

}  // namespace engine
