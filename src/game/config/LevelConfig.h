#pragma once
#include <vector>

#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// One spawn button's balls: how many, and the ball template (its root carries a Ball with
/// its size).
struct BallConfig {
    int amount = 0;
    TemplateRef ballPrefab;

    PX_RECORD_FIELDS(BallConfig, PX_FIELD(amount) PX_FIELD(ballPrefab))
    void Validate(Korvo::JsonReader& reader) const;
};

/// A level: its template (whose root carries a Level) and one ball configuration per spawn
/// button.
struct LevelConfig {
    std::vector<BallConfig> ballConfigs;
    TemplateRef levelPrefab;

    PX_RECORD_FIELDS(LevelConfig, PX_FIELD(ballConfigs) PX_FIELD(levelPrefab))
    void Validate(Korvo::JsonReader& reader) const;
};
