/*
 * Reads the JSON of one level template into a LevelTemplateDesc, with a helper for each nested
 * object that opens a reader scope so that failures point at the member concerned. Fields the JSON
 * leaves out keep the defaults of the structs, or a default derived from a field read just before.
 * The order of reading matters: the tube's rings give its height, which bounds the ledges and the
 * check line, and the check line's height in turn bounds the line's end.
 */
#include "scene/LevelTemplateDesc.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "scene/JsonFields.h"

using Korvo::JsonReader;

namespace {

TubeSectionDesc ReadSection(const nlohmann::json& j, JsonReader& r) {
    JsonReader::Scope scope(r, "section");
    JsonFields f(j, r, {"shape", "sides", "width", "depth", "corner", "rotation"});
    TubeSectionDesc s;
    std::string shape;
    f.Required("shape", shape);
    {
        JsonReader::Scope shapeScope(r, "shape");
        if (shape == "round")
            s.shape = TubeSectionDesc::Shape::Round;
        else if (shape == "polygon")
            s.shape = TubeSectionDesc::Shape::Polygon;
        else if (shape == "rect")
            s.shape = TubeSectionDesc::Shape::Rect;
        else
            r.Fail("unknown shape \"" + shape + "\" (expected round, polygon or rect)");
    }
    f.RequiredRange("width", s.width, 0.5f, 20.f);
    // Depth follows width unless it is given, so a section with only a width of 3 is 3 by 3 and
    // not 3 by the struct's default of 2.4.
    s.depth = s.width;
    f.OptionalRange("depth", s.depth, 0.5f, 20.f);
    // A polygon defaults to six sides instead of the 24 that suit a round tube. Set before the
    // optional read, so that an authored count still wins.
    if (s.shape == TubeSectionDesc::Shape::Polygon) s.sides = 6;
    f.Optional("sides", s.sides);
    if (s.sides < 3 || s.sides > 64) {
        JsonReader::Scope sidesScope(r, "sides");
        r.Fail("must lie between 3 and 64, found " + std::to_string(s.sides));
    }
    // A corner radius can reach at most half of the shorter side: a section of 2.4 by 1.6 allows
    // up to 0.8.
    f.OptionalRange("corner", s.corner, 0.f, 0.5f * std::min(s.width, s.depth));
    f.Optional("rotation", s.rotation);
    return s;
}

// Reads the rings from the floor up. TubeDesc::height() takes the last ring as the rim, so the
// rings have to be in rising order.
std::vector<TubeRingDesc> ReadRings(const nlohmann::json& j, JsonReader& r) {
    JsonReader::Scope scope(r, "rings");
    if (!j.is_array() || j.size() < 2) r.Fail("expected a list of at least two rings");
    std::vector<TubeRingDesc> rings;
    for (size_t i = 0; i < j.size(); ++i) {
        JsonReader::Scope item(r, i);
        JsonFields f(j[i], r, {"y", "scale", "scaleX", "scaleZ", "offsetX", "offsetZ"});
        TubeRingDesc ring;
        f.RequiredRange("y", ring.y, 0.f, 50.f);
        float scale = 1.f;
        f.OptionalRange("scale", scale, 0.1f, 10.f);
        // `scale` sets both axes and the single-axis members then override it: scale 1.5 with
        // scaleX 2 gives 2 along x and 1.5 along z.
        ring.scaleX = ring.scaleZ = scale;
        f.OptionalRange("scaleX", ring.scaleX, 0.1f, 10.f);
        f.OptionalRange("scaleZ", ring.scaleZ, 0.1f, 10.f);
        f.Optional("offsetX", ring.offsetX);
        f.Optional("offsetZ", ring.offsetZ);
        // Each ring has to stand more than 0.05 above the one before: after a ring at 2.0, one at
        // 2.04 is refused and one at 2.1 is accepted. This also rules out duplicates.
        if (!rings.empty() && ring.y <= rings.back().y + 0.05f) {
            JsonReader::Scope y(r, "y");
            r.Fail("rings must rise: " + std::to_string(ring.y) + " is not above the ring before");
        }
        rings.push_back(ring);
    }
    // Heights count from the inner floor, so a first ring above 0 would leave the bottom of the
    // tube undefined. The size check at the top ensures that there is a first ring.
    if (rings.front().y != 0.f) {
        JsonReader::Scope first(r, 0);
        JsonReader::Scope y(r, "y");
        r.Fail("the first ring stands on the floor (y 0)");
    }
    return rings;
}

// Opens no scope of its own; ReadTube has already opened "ledges" and the index.
TubeLedgeDesc ReadLedge(const nlohmann::json& j, JsonReader& r) {
    JsonFields f(j, r, {"y", "angle", "width", "depth", "thickness", "tilt"});
    TubeLedgeDesc l;
    f.RequiredRange("y", l.y, 0.f, 50.f);
    f.Required("angle", l.angle);
    f.RequiredRange("width", l.width, 0.05f, 20.f);
    f.RequiredRange("depth", l.depth, 0.05f, 5.f);
    f.OptionalRange("thickness", l.thickness, 0.1f, 2.f);
    f.OptionalRange("tilt", l.tilt, -45.f, 45.f);
    return l;
}

TubeDesc ReadTube(const nlohmann::json& j, JsonReader& r) {
    JsonReader::Scope scope(r, "tube");
    JsonFields f(j, r,
                 {"section", "height", "rings", "floor", "wallThickness", "floorThickness", "glassThickness",
                  "ledges", "material", "rimMaterial", "physicMaterial", "layer"});
    TubeDesc t;
    t.section = ReadSection(f.At("section"), r);
    if (f.Has("rings")) {
        if (f.Has("height")) {
            JsonReader::Scope h(r, "height");
            r.Fail("give either \"height\" or \"rings\", not both");
        }
        t.rings = ReadRings(f.At("rings"), r);
    } else {
        TubeRingDesc top;
        f.RequiredRange("height", top.y, 0.5f, 50.f);
        // A plain height is shorthand for a straight tube: height 6 becomes two unscaled rings at
        // y 0 and y 6, so later code deals with rings alone.
        t.rings = {TubeRingDesc{}, top};
    }
    f.OptionalRange("floor", t.floor, 0.f, 2.f);
    // Walls and floor thick enough that a deep pile or a fast drop cannot get through.
    f.OptionalRange("wallThickness", t.wallThickness, 0.3f, 1.f);
    f.OptionalRange("floorThickness", t.floorThickness, 0.5f, 2.f);
    f.OptionalRange("glassThickness", t.glassThickness, 0.01f, 0.5f);
    if (f.Has("ledges")) {
        JsonReader::Scope ledges(r, "ledges");
        const nlohmann::json& list = f.At("ledges");
        if (!list.is_array()) r.Fail("expected a list of ledges");
        for (size_t i = 0; i < list.size(); ++i) {
            JsonReader::Scope item(r, i);
            t.ledges.push_back(ReadLedge(list[i], r));
            // The rings have been read by now, so height() is valid; it must not be called while
            // they are empty. A ledge at 6 in a tube 6 high is refused.
            if (t.ledges.back().y >= t.height()) {
                JsonReader::Scope y(r, "y");
                r.Fail("a ledge must lie below the rim");
            }
        }
    }
    f.Required("material", t.material);
    f.Optional("rimMaterial", t.rimMaterial);
    f.Required("physicMaterial", t.physicMaterial);
    f.Optional("layer", t.layer);
    // Layer names must be installed before this runs, which TemplateLibrary::Load does first.
    if (engine::Layers::NameToLayer(t.layer) < 0) {
        JsonReader::Scope layer(r, "layer");
        r.Fail("unknown layer \"" + t.layer + "\"");
    }
    return t;
}

CheckLineDesc ReadCheckLine(const nlohmann::json& j, JsonReader& r, float tubeHeight) {
    JsonReader::Scope scope(r, "checkLine");
    JsonFields f(
        j, r,
        {"height", "thickness", "tilt", "timeDelay", "timeSpeed", "materialBlack", "materialRed", "sprite"});
    CheckLineDesc c;
    // The line stays at least 0.05 below the rim: a tube 6 high allows heights up to 5.95.
    f.RequiredRange("height", c.height, 0.5f, tubeHeight - 0.05f);
    f.OptionalRange("thickness", c.thickness, 0.02f, 0.5f);
    f.OptionalRange("tilt", c.tilt, -30.f, 30.f);
    f.OptionalRange("timeDelay", c.timeDelay, 0.f, 600.f);
    f.OptionalRange("timeSpeed", c.timeSpeed, 0.1f, 600.f);
    f.Required("materialBlack", c.materialBlack);
    f.Required("materialRed", c.materialRed);
    f.Required("sprite", c.sprite);
    return c;
}

// Position and target stay empty unless given, and empty stands for the default framing. `v`
// serves both reads and is copied only when Optional reports a value.
LevelCameraDesc ReadCamera(const nlohmann::json& j, JsonReader& r) {
    JsonReader::Scope scope(r, "camera");
    JsonFields f(j, r, {"fieldOfView", "position", "lookAt"});
    LevelCameraDesc c;
    f.OptionalRange("fieldOfView", c.fieldOfView, 5.f, 120.f);
    engine::Vector3 v;
    if (f.Optional("position", v)) c.position = v;
    if (f.Optional("lookAt", v)) c.lookAt = v;
    return c;
}

}  // namespace

LevelTemplateDesc LevelTemplateDesc::Read(const nlohmann::json& j, JsonReader& r) {
    JsonFields f(j, r, {"name", "extends", "tube", "spawnHeight", "camera", "checkLine", "lineEnd"});
    LevelTemplateDesc d;
    f.Required("name", d.name);
    d.tube = ReadTube(f.At("tube"), r);
    f.OptionalRange("spawnHeight", d.spawnHeight, 0.3f, 5.f);
    if (f.Has("camera")) d.camera = ReadCamera(f.At("camera"), r);
    // Needs the tube's height, so the tube must be read before this.
    d.checkLine = ReadCheckLine(f.At("checkLine"), r, d.tube.height());
    // An explicit null counts as no line end, the same as leaving the member out.
    if (f.Has("lineEnd") && !f.At("lineEnd").is_null()) {
        JsonReader::Scope scope(r, "lineEnd");
        JsonFields end(f.At("lineEnd"), r, {"height", "sprite"});
        float h = 0.f;
        // The end lies at least 0.1 below the line's start, so the line has some way to descend: a
        // line at 5 allows an end up to 4.9.
        end.RequiredRange("height", h, 0.f, d.checkLine.height - 0.1f);
        d.lineEndHeight = h;
        end.Required("sprite", d.lineEndSprite);
    }
    return d;
}
