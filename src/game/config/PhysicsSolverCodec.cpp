/*
 * Converts solver settings to and from JSON, as a preset name where one matches and as an object
 * of values otherwise. Preset names and field names each come from one table shared by reading and
 * writing, so the two directions stay in step.
 */
#include "game/config/PhysicsSolverCodec.h"

#include <cstdio>
#include <utility>

#include "util/FieldTable.h"
#include "util/RecordFields.h"

namespace {

using engine::SolverSettings;

const std::pair<const char*, SolverSettings> PRESETS[] = {
    {"resting", SolverSettings::Resting()},
    {"default", SolverSettings{}},
};

const Korvo::FieldTable<SolverSettings>& Values() {
    using Self = SolverSettings;
    static const auto table = Korvo::FieldTable<Self>() PX_FIELD(substeps) PX_FIELD(iterations)
        PX_FIELD(contactErp) PX_FIELD(warmStart) PX_FIELD(lowestFirst) PX_FIELD(settleSleepers);
    return table;
}

// The ranges the world can step with; outside them a step explodes or never converges.
void CheckRange(Korvo::JsonReader& r, const char* member, double value, double low, double high) {
    // Written as a positive test so that NaN, which fails both comparisons, is refused too.
    if (value >= low && value <= high) return;
    Korvo::JsonReader::Scope scope(r, member);
    char text[120];
    std::snprintf(text, sizeof text, "must lie between %g and %g, found %g", low, high, value);
    r.Fail(text);
}

}  // namespace

// Leaves out untouched when no preset has this name.
bool Korvo::FieldCodec<SolverSettings>::Preset(const std::string& name, SolverSettings& out) {
    for (const auto& [preset, settings] : PRESETS) {
        if (name != preset) continue;
        out = settings;
        return true;
    }
    return false;
}

nlohmann::json Korvo::FieldCodec<SolverSettings>::Write(const SolverSettings& v, JsonWriter& w) {
    for (const auto& [preset, settings] : PRESETS) {
        // Settings equal to a preset are stored by name, so a later change to that preset's values
        // also changes what such a file loads.
        if (v == settings) return preset;
    }
    return Values().ToJson(v, w);
}

void Korvo::FieldCodec<SolverSettings>::Read(SolverSettings& v, const nlohmann::json& j, JsonReader& r) {
    if (j.is_string()) {
        if (!Preset(j.get<std::string>(), v))
            r.Fail("unknown physics preset " + j.dump() + " (\"resting\" or \"default\")");
        return;
    }
    if (!j.is_object())
        r.Fail("expected a physics preset name or an object of solver values, found " + j.dump());
    // Reading starts from default settings rather than from v, so nothing of v's earlier contents
    // carries over; v is replaced as a whole after the range checks.
    SolverSettings read;
    Values().FromJson(read, j, r);
    CheckRange(r, "substeps", read.substeps, 1, 8);
    CheckRange(r, "iterations", read.iterations, 1, 100);
    CheckRange(r, "contactErp", read.contactErp, 0.01, 1);
    CheckRange(r, "warmStart", read.warmStart, 0, 1);
    v = read;
}
