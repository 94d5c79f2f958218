#pragma once
#include <string>

#include "engine/physics/PhysicsTypes.h"
#include "util/FieldCodec.h"

/// The physics solver the game plays with, written as a preset name ("resting", "default")
/// or as its values: {"substeps", "iterations", "contactErp", "warmStart", "lowestFirst",
/// "settleSleepers"}. The level amounts are fitted under it, so the game, the fitting tools
/// and the content check all read it from here.
template <>
struct Korvo::FieldCodec<engine::SolverSettings> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const engine::SolverSettings& v, JsonWriter& w);
    static void Read(engine::SolverSettings& v, const nlohmann::json& j, JsonReader& r);

    /// The preset of this name; false when there is none.
    static bool Preset(const std::string& name, engine::SolverSettings& out);
};
