/*
 * Reads a ball's JSON description into plain structs, checking types, ranges and required members
 * on the way. Read handles the top-level members and passes the collider list, trail and blur to
 * helpers, which open a reader Scope so that errors name the nested member. Art and layer names
 * are kept as text and not looked up here, so a description can be read without an ArtLibrary.
 */
#include "scene/BallTemplateDesc.h"

#include "scene/JsonFields.h"

namespace {

BallColliderDesc ReadCollider(const nlohmann::json& j, Korvo::JsonReader& r) {
    JsonFields f(j, r, {"type", "center", "radius", "height", "direction"});
    BallColliderDesc c;
    std::string type;
    f.Required("type", type);
    // A sphere needs no assignment because it is the default kind; any other text fails at "type".
    if (type == "capsule") {
        c.kind = BallColliderDesc::Kind::Capsule;
    } else if (type != "sphere") {
        Korvo::JsonReader::Scope scope(r, "type");
        r.Fail("unknown collider type \"" + type + "\" (expected sphere or capsule)");
    }
    f.Optional("center", c.center);
    f.RequiredRange("radius", c.radius, 0.01f, 1.f);
    if (c.kind == BallColliderDesc::Kind::Capsule) {
        // The height is measured end to end, so it can't be less than the two round caps together.
        // The radius must therefore be read first: 0.3 allows heights from 0.6 to 2, and 1 allows
        // only 2.
        f.RequiredRange("height", c.height, 2.f * c.radius, 2.f);
        f.Optional("direction", c.direction);
        if (c.direction < 0 || c.direction > 2) {
            Korvo::JsonReader::Scope scope(r, "direction");
            r.Fail("expected 0 (x), 1 (y) or 2 (z), found " + std::to_string(c.direction));
        }
    }
    return c;
}

// An empty list is an error, whereas leaving "colliders" out gives the default sphere. The two
// Scopes put the index in the path, such as colliders, 2, radius.
std::vector<BallColliderDesc> ReadColliders(const nlohmann::json& j, Korvo::JsonReader& r) {
    Korvo::JsonReader::Scope scope(r, "colliders");
    if (!j.is_array() || j.empty()) r.Fail("expected a list of at least one collider");
    std::vector<BallColliderDesc> out;
    for (size_t i = 0; i < j.size(); ++i) {
        Korvo::JsonReader::Scope item(r, i);
        out.push_back(ReadCollider(j[i], r));
    }
    return out;
}

// The Scope is opened before JsonFields so that complaints about the trail's own members also fall
// under "trail".
BallTrailDesc ReadTrail(const nlohmann::json& j, Korvo::JsonReader& r) {
    Korvo::JsonReader::Scope scope(r, "trail");
    JsonFields f(j, r, {"time", "startWidth", "endWidth", "color", "material"});
    BallTrailDesc t;
    f.OptionalRange("time", t.time, 0.01f, 10.f);
    f.OptionalRange("startWidth", t.startWidth, 0.f, 10.f);
    f.OptionalRange("endWidth", t.endWidth, 0.f, 10.f);
    f.Optional("color", t.color);
    f.Required("material", t.material);
    return t;
}

// Only "material" has to be given; the other members keep the defaults of BallBlurDesc.
BallBlurDesc ReadBlur(const nlohmann::json& j, Korvo::JsonReader& r) {
    Korvo::JsonReader::Scope scope(r, "blur");
    JsonFields f(j, r, {"lifetime", "rateOverDistance", "maxParticles", "material"});
    BallBlurDesc b;
    f.OptionalRange("lifetime", b.lifetime, 0.f, 10.f);
    f.OptionalRange("rateOverDistance", b.rateOverDistance, 0.f, 1000.f);
    f.Optional("maxParticles", b.maxParticles);
    f.Required("material", b.material);
    return b;
}

}  // namespace

BallTemplateDesc BallTemplateDesc::Read(const nlohmann::json& j, Korvo::JsonReader& r) {
    JsonFields f(j, r,
                 {"name", "size", "scale", "mass", "drag", "angularDrag", "material", "physicMaterial",
                  "mesh", "rotationStart", "tubeLayer", "layer", "typeShape", "trailUsedScaleObj",
                  "colliders", "trail", "blur"});
    BallTemplateDesc d;
    f.Required("name", d.name);
    f.Required("size", d.size);
    // Scale and mass have lower limits above zero, so a ball can't vanish or be weightless.
    f.RequiredRange("scale", d.scale, 0.01f, 10.f);
    f.RequiredRange("mass", d.mass, 0.001f, 1000.f);
    f.OptionalRange("drag", d.drag, 0.f, 1.f);
    f.OptionalRange("angularDrag", d.angularDrag, 0.f, 1.f);
    f.Required("material", d.material);
    f.Required("physicMaterial", d.physicMaterial);
    f.Required("mesh", d.mesh);
    f.Optional("rotationStart", d.rotationStart);
    f.Required("tubeLayer", d.tubeLayer);
    f.Optional("layer", d.layer);
    f.Optional("typeShape", d.typeShape);
    f.Optional("trailUsedScaleObj", d.trailUsedScaleObj);
    if (f.Has("colliders"))
        d.colliders = ReadColliders(f.At("colliders"), r);
    else
        d.colliders.push_back(BallColliderDesc{});
    // An explicit null counts as absent. The optional then stays empty, and the builder adds no
    // trail object; the blur works the same way.
    if (f.Has("trail") && !f.At("trail").is_null()) d.trail = ReadTrail(f.At("trail"), r);
    if (f.Has("blur") && !f.At("blur").is_null()) d.blur = ReadBlur(f.At("blur"), r);
    return d;
}
