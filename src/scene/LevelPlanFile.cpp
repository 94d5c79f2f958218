/*
 * Reads a level plan file into three lists of amount plans, and writes a set of finished levels
 * back out as JSON text. Read takes the file-wide settings first, because ReadList hands the
 * half-filled plan to ReadPlan, which copies them into each level as defaults. Problems inside the
 * JSON go through the reader, whose nested scopes name the member at fault.
 */
#include "scene/LevelPlanFile.h"

#include <fstream>

#include "engine/platform/Json.h"
#include "scene/JsonFields.h"
#include "util/FieldError.h"

using Korvo::JsonReader;

namespace {

AmountPlan ReadPlan(const nlohmann::json& j, JsonReader& r, const LevelPlanFile& file) {
    JsonFields f(j, r, {"level", "mix", "fill", "maxBalls"});
    AmountPlan p;
    // Of these three defaults a level can override only maxBalls; the other two are not among its
    // known members and would be refused.
    p.shapeSet = file.shapeSet;
    p.fixedZ = file.fixedZ;
    p.maxBalls = file.maxBalls;
    f.Required("level", p.level);
    f.RequiredRange("fill", p.fill, 0.05f, 1.f);
    f.Optional("maxBalls", p.maxBalls);
    JsonReader::Scope scope(r, "mix");
    const nlohmann::json& mix = f.At("mix");
    if (!mix.is_object() || mix.empty())
        r.Fail("expected the share of each ball template, e.g. {\"Ball L\": 2}");
    // nlohmann's default object type is sorted by key, so the mix comes out in name order, not
    // file order: "Ball L" precedes "Ball XL" however they are written.
    for (const auto& [ball, share] : mix.items()) {
        JsonReader::Scope item(r, ball);
        if (!share.is_number() || share.get<float>() <= 0.f) r.Fail("a share must be a positive number");
        p.mix.emplace_back(ball, share.get<float>());
    }
    return p;
}

std::vector<AmountPlan> ReadList(const JsonFields& f, const char* name, JsonReader& r,
                                 const LevelPlanFile& file) {
    std::vector<AmountPlan> out;
    // A missing list is allowed and gives no plans, while one that is present must be an array.
    if (!f.Has(name)) return out;
    JsonReader::Scope scope(r, name);
    const nlohmann::json& list = f.At(name);
    if (!list.is_array()) r.Fail("expected a list of level plans");
    for (size_t i = 0; i < list.size(); ++i) {
        JsonReader::Scope item(r, i);
        out.push_back(ReadPlan(list[i], r, file));
    }
    return out;
}

}  // namespace

LevelPlanFile LevelPlanFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    // No reader exists yet, so these two failures throw directly, with the full path.
    if (!in) throw Korvo::FieldError(path.string(), "", "cannot be read");
    engine::Result<nlohmann::json> parsed = engine::Json::ParseStream(in);
    if (!parsed) throw Korvo::FieldError(path.string(), "", "is not valid JSON: " + parsed.Error());
    const nlohmann::json& j = *parsed;
    JsonReader r(path.filename().string());
    JsonFields f(j, r,
                 {"set", "shapeSet", "fixedZ", "minRoom", "maxBalls", "listTutorial", "listLevel",
                  "listLevelGenerate"});
    LevelPlanFile plan;
    f.Required("set", plan.set);
    f.Optional("shapeSet", plan.shapeSet);
    f.Optional("fixedZ", plan.fixedZ);
    f.OptionalRange("minRoom", plan.minRoom, 0.f, 2.f);
    f.Optional("maxBalls", plan.maxBalls);
    if (plan.maxBalls < 1) {
        JsonReader::Scope scope(r, "maxBalls");
        r.Fail("must be at least 1, found " + std::to_string(plan.maxBalls));
    }
    // These calls must follow the settings above, or the levels would copy the built-in defaults.
    plan.tutorial = ReadList(f, "listTutorial", r, plan);
    plan.main = ReadList(f, "listLevel", r, plan);
    plan.generated = ReadList(f, "listLevelGenerate", r, plan);
    return plan;
}

// The outer layout is built by hand so that each level takes one line, as dump() without an indent
// adds no line breaks. An empty list becomes [], and the last list gets no trailing comma.
std::string LevelSetJson(const LevelDatabase::Param& set) {
    std::string out = "{\n";
    const std::pair<const char*, const std::vector<LevelConfig>*> lists[] = {
        {"listTutorial", &set.listTutorial},
        {"listLevel", &set.listLevel},
        {"listLevelGenerate", &set.listLevelGenerate}};
    for (size_t l = 0; l < 3; ++l) {
        out += std::string("  \"") + lists[l].first + "\": [";
        const std::vector<LevelConfig>& levels = *lists[l].second;
        for (size_t i = 0; i < levels.size(); ++i) {
            out += (i ? ",\n    " : "\n    ") + LevelConfig::Fields().ToJson(levels[i]).dump();
        }
        out += levels.empty() ? "]" : "\n  ]";
        out += l + 1 < 3 ? ",\n" : "\n";
    }
    return out + "}\n";
}
