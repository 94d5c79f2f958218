#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "scene/ArtLibrary.h"
#include "util/JsonReader.h"

/// Builds the small templates around the balls: particle bursts that go back to their pool
/// after a wait (a template file's "effects") and the range remover's trigger
/// ("rangeRemovers").
///   {"name": "Explode Effect", "waitTime": 1, "material": "Spark", "count": 24,
///    "lifetime": [0.3, 0.6], "speed": [2, 5], "size": [0.08, 0.18],
///    "colors": ["#FFD35C", "#FF6B6B"], "gravity": 0.6, "radius": 0.2, "shrink": 0.2}
///   {"name": "Ball Check Range", "material": "Range Ring"}
class EffectTemplateBuilder {
  public:
    static engine::GameObject* BuildEffect(const nlohmann::json& j, const ArtLibrary& art,
                                           Korvo::JsonReader& reader);
    static engine::GameObject* BuildRangeRemover(const nlohmann::json& j, const ArtLibrary& art,
                                                 Korvo::JsonReader& reader);
};
