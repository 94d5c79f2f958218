/*
 * Reads the play area's JSON file into a PlayAreaDesc and checks values on the way. Read parses
 * the file, loads the art sections and then goes through the remaining members, handing each
 * object to a function that fills its part of the description. They share one JsonReader, which
 * holds the path of the member being read: a Scope adds a step to the path for as long as it
 * lives, so Fail can name the exact place. Fail does not return, so the first problem ends the
 * read and no half-filled description comes out. Order matters in two places: art before the names
 * that refer to it, and the camera's new layer before the layer names checked later.
 */
#include "scene/assembly/PlayAreaDesc.h"

#include <fstream>

#include "engine/core/Layers.h"
#include "engine/platform/Json.h"
#include "engine/ui/SpriteLibrary.h"
#include "scene/JsonFields.h"
#include "util/FieldError.h"

using Korvo::JsonReader;

namespace {

using Scope = JsonReader::Scope;

constexpr int FIRST_USER_LAYER = 8;

/// The object under `key`, read by `read` with the reader inside it.
template <class F>
void Member(const JsonFields& f, std::string_view key, F&& read) {
    // Must stay alive while `read` runs: it is what puts the key into the path of errors raised
    // inside.
    Scope scope(f.reader(), key);
    read(f.At(key));
}

/// A [min, max] pair with min <= max, both within [lo, hi].
void ReadRange(const JsonFields& f, std::string_view key, engine::Vector2& out, float lo, float hi) {
    // An absent member keeps the default already in `out`, which is not checked.
    if (!f.Optional(key, out)) return;
    Scope scope(f.reader(), key);
    if (out.x > out.y) f.reader().Fail("the first value is the smaller one");
    // With the order settled, one test at each end covers both values: [5, 2000] against 1 to 1000
    // fails on its second value.
    if (out.x < lo || out.y > hi)
        f.reader().Fail("values lie between " + std::to_string(lo) + " and " + std::to_string(hi));
}

void ReadArt(const nlohmann::json& j, JsonReader& r, ArtLibrary& art) {
    using Reader = void (ArtLibrary::*)(const nlohmann::json&, JsonReader&);
    // Sections load in the order of this table, whatever their order in the file.
    const std::pair<const char*, Reader> kinds[] = {{"textures", &ArtLibrary::ReadTextures},
                                                    {"meshes", &ArtLibrary::ReadMeshes},
                                                    {"materials", &ArtLibrary::ReadMaterials},
                                                    {"sprites", &ArtLibrary::ReadSprites}};
    for (const auto& [section, read] : kinds) {
        // Art sections may be left out; the library then simply gets nothing of that kind.
        if (!j.contains(section)) continue;
        Scope scope(r, section);
        (art.*read)(j[section], r);
    }
}

uint32_t ReadLayers(const JsonFields& f, std::string_view key) {
    std::vector<std::string> names;
    f.Required(key, names);
    Scope scope(f.reader(), key);
    uint32_t mask = 0;
    for (const std::string& name : names) {
        const int layer = engine::Layers::NameToLayer(name);
        // An unknown name is an error here, unlike in NamedLayer: a tap layer that did not exist
        // would quietly never be hit.
        if (layer < 0) f.reader().Fail("no layer is called \"" + name + "\"");
        mask |= engine::Layers::Bit(layer);
    }
    return mask;
}

/// The layer of that name, given the first free slot above the built-in ones when it has none.
int NamedLayer(const std::string& name) {
    // Reusing a known name lets the same file be read again without using up another slot.
    if (const int layer = engine::Layers::NameToLayer(name); layer >= 0) return layer;
    for (int layer = FIRST_USER_LAYER; layer < engine::Layers::COUNT; ++layer) {
        // Slots with a name are passed over: if 8 and 9 are taken, 10 is tried next.
        if (engine::Layers::LayerToName(layer).empty()) {
            engine::Layers::SetName(layer, name);
            return layer;
        }
    }
    return -1;
}

// The match is exact, so "soft" is refused. No return follows the last line because Fail does not
// come back.
engine::LightShadows ShadowsByName(const std::string& name, JsonReader& r) {
    if (name == "None") return engine::LightShadows::None;
    if (name == "Hard") return engine::LightShadows::Hard;
    if (name == "Soft") return engine::LightShadows::Soft;
    r.Fail("unknown shadows \"" + name + "\" (expected None, Hard or Soft)");
}

LightDesc ReadLight(const nlohmann::json& j, JsonReader& r) {
    // The list names the members a light may have, so a new one has to be added here as well as
    // read below.
    JsonFields f(j, r, {"rotation", "color", "intensity", "shadows", "shadowStrength"});
    LightDesc d;
    f.Required("rotation", d.rotation);
    f.Optional("color", d.color);
    f.OptionalRange("intensity", d.intensity, 0.f, 8.f);
    std::string shadows;
    // Read as text first, so that an absent member leaves the default of the description in place.
    if (f.Optional("shadows", shadows)) {
        Scope scope(r, "shadows");
        d.shadows = ShadowsByName(shadows, r);
    }
    f.OptionalRange("shadowStrength", d.shadowStrength, 0.f, 1.f);
    return d;
}

std::vector<LightDesc> ReadRig(const JsonFields& f, std::string_view key) {
    std::vector<LightDesc> rig;
    Member(f, key, [&](const nlohmann::json& list) {
        // An empty list is refused, because switching to a rig without lights would leave only the
        // ambient colours.
        if (!list.is_array() || list.empty()) f.reader().Fail("expected a list of at least one light");
        for (size_t i = 0; i < list.size(); ++i) {
            // Adds the index to the path, so a problem in the third normal light is reported under
            // "lights.normal[2]".
            Scope item(f.reader(), i);
            rig.push_back(ReadLight(list[i], f.reader()));
        }
    });
    return rig;
}

void ReadLights(const nlohmann::json& j, JsonReader& r, PlayAreaDesc& d) {
    JsonFields f(j, r, {"ambientSky", "ambientGround", "normal", "shadow"});
    f.Required("ambientSky", d.ambientSky);
    f.Required("ambientGround", d.ambientGround);
    d.normalLights = ReadRig(f, "normal");
    d.shadowLights = ReadRig(f, "shadow");
}

ConfettiEmitterDesc ReadEmitter(const nlohmann::json& j, JsonReader& r, const ArtLibrary& art) {
    JsonFields f(
        j, r,
        {"colors", "burst", "lifetime", "speed", "size", "spin", "gravity", "coneAngle", "mesh", "material"});
    ConfettiEmitterDesc d;
    std::vector<engine::Color> colors;
    f.Required("colors", colors);
    // The two entries become the ends colorMin and colorMax, so the count has to be exact before
    // they are indexed.
    if (colors.size() != 2) {
        Scope scope(r, "colors");
        r.Fail("expected two colours (each piece picks between them)");
    }
    d.colorMin = colors[0];
    d.colorMax = colors[1];
    ReadRange(f, "burst", d.burst, 1.f, 1000.f);
    // The lower bound keeps a piece's lifetime above zero.
    ReadRange(f, "lifetime", d.lifetime, 0.05f, 30.f);
    ReadRange(f, "speed", d.speed, 0.f, 100.f);
    ReadRange(f, "size", d.size, 0.001f, 10.f);
    // Negative values are allowed, so [-180, 180] lets pieces turn either way.
    ReadRange(f, "spin", d.spin, -3600.f, 3600.f);
    f.OptionalRange("gravity", d.gravity, -10.f, 10.f);
    f.OptionalRange("coneAngle", d.coneAngle, 0.f, 90.f);
    // Without a mesh the default stays and there is no name to check. A given name must already be
    // in `art`.
    if (f.Optional("mesh", d.mesh)) {
        Scope scope(r, "mesh");
        art.NeedMesh(d.mesh, r);
    }
    f.Required("material", d.material);
    Scope scope(r, "material");
    art.NeedMaterial(d.material, r);
    return d;
}

void ReadConfetti(const nlohmann::json& j, JsonReader& r, PlayAreaDesc& d) {
    JsonFields f(j, r, {"left", "right", "emitters"});
    // Pairs each key with the field it fills, so both sides go through the same code.
    for (auto [key, side] : {std::pair{"left", &d.confettiLeft}, std::pair{"right", &d.confettiRight}}) {
        Member(f, key, [&, side = side](const nlohmann::json& o) {  // clang 14 cannot capture a binding
            JsonFields s(o, r, {"position", "rotation"});
            s.Required("position", side->position);
            s.Required("rotation", side->rotation);
        });
    }
    Member(f, "emitters", [&](const nlohmann::json& list) {
        if (!list.is_array() || list.empty()) r.Fail("expected a list of at least one emitter");
        for (size_t i = 0; i < list.size(); ++i) {
            Scope item(r, i);
            // The emitters go into one list for both sides; ReadEmitter checks their names against
            // the art loaded earlier.
            d.confetti.push_back(ReadEmitter(list[i], r, d.art));
        }
    });
}

engine::SpritePtr ReadUiSprite(const JsonFields& f, std::string_view key) {
    Scope scope(f.reader(), key);
    std::string error;
    engine::SpritePtr sprite = engine::SpriteLibrary::FromJson(f.At(key), &error);
    // A null sprite is the sign of failure; the library's own message then becomes the error for
    // this member.
    if (!sprite) f.reader().Fail(error);
    return sprite;
}

void ReadSpawnRow(const nlohmann::json& j, JsonReader& r, SpawnRowDesc& d) {
    JsonFields f(j, r,
                 {"height", "bottom", "spacing", "buttonSize", "buttonSprite", "buttonSpriteV1",
                  "countFontSize", "countColor", "ballLayer"});
    f.RequiredRange("height", d.height, 50.f, 1000.f);
    f.OptionalRange("bottom", d.bottom, 0.f, 1000.f);
    f.OptionalRange("spacing", d.spacing, 0.f, 500.f);
    f.Required("buttonSize", d.buttonSize);
    d.buttonSprite = ReadUiSprite(f, "buttonSprite");
    d.buttonSpriteV1 = ReadUiSprite(f, "buttonSpriteV1");
    f.Optional("countFontSize", d.countFontSize);
    f.Optional("countColor", d.countColor);
    f.Required("ballLayer", d.ballLayer);
    Scope scope(r, "ballLayer");
    // Checked here because the row's camera turns this name into a mask bit without a test of its
    // own.
    if (engine::Layers::NameToLayer(d.ballLayer) < 0) r.Fail("no layer is called \"" + d.ballLayer + "\"");
}

void ReadCamera(const nlohmann::json& j, JsonReader& r, PlayAreaDesc& d) {
    JsonFields f(j, r, {"backgroundColor", "backgroundDistance", "backgroundLayer", "tapLayers"});
    f.Required("backgroundColor", d.backgroundColor);
    f.RequiredRange("backgroundDistance", d.backgroundDistance, 1.f, 900.f);
    std::string layer;
    f.Required("backgroundLayer", layer);
    // Comes before the tap layers and the spawn row's ball layer, so those may name a layer that
    // is first created here.
    d.backgroundLayer = NamedLayer(layer);
    d.tapMask = ReadLayers(f, "tapLayers");
}

void ReadTable(const nlohmann::json& j, JsonReader& r, PlayAreaDesc& d) {
    JsonFields f(j, r, {"position", "size", "material"});
    f.Required("position", d.tablePosition);
    f.Required("size", d.tableSize);
    f.Required("material", d.tableMaterial);
    Scope scope(r, "material");
    // Reported now, with the member's path, instead of when the table is built.
    d.art.NeedMaterial(d.tableMaterial, r);
}

}  // namespace

PlayAreaDesc PlayAreaDesc::Read(const std::filesystem::path& assets) {
    const std::string name = FILE;
    std::ifstream in(assets / FILE);
    // The empty member means that the problem concerns the file as a whole.
    if (!in) throw Korvo::FieldError(name, "", "cannot be opened");
    engine::Result<nlohmann::json> parsed = engine::Json::ParseStream(in);
    if (!parsed) throw Korvo::FieldError(name, "", "is not valid JSON: " + parsed.Error());
    const nlohmann::json& j = *parsed;
    JsonReader r(name);
    // The four art sections are listed although ReadArt takes them straight from `j`, since this
    // list covers the whole top level.
    JsonFields f(j, r,
                 {"textures", "meshes", "materials", "sprites", "camera", "ballPhysicMaterial", "table",
                  "lights", "confetti", "spawnRow"});
    PlayAreaDesc d;
    // Must come before the table and the confetti, whose material and mesh names are looked up in
    // d.art.
    ReadArt(j, r, d.art);
    f.Required("ballPhysicMaterial", d.ballPhysicMaterial);
    Member(f, "camera", [&](const nlohmann::json& o) { ReadCamera(o, r, d); });
    Member(f, "table", [&](const nlohmann::json& o) { ReadTable(o, r, d); });
    Member(f, "lights", [&](const nlohmann::json& o) { ReadLights(o, r, d); });
    Member(f, "confetti", [&](const nlohmann::json& o) { ReadConfetti(o, r, d); });
    Member(f, "spawnRow", [&](const nlohmann::json& o) { ReadSpawnRow(o, r, d.spawnRow); });
    return d;
}
