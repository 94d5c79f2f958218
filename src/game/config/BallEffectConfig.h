#pragma once
#include <vector>

#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// Range removal: the trigger template and a radius factor per ball size.
struct BallRemoveRage {
    TemplateRef ballCheckRange;
    std::vector<float> sizeBall;

    PX_RECORD_FIELDS(BallRemoveRage, PX_FIELD(ballCheckRange) PX_FIELD(sizeBall))
    void Validate(Korvo::JsonReader& reader) const;
};

/// The effects played when a ball is removed.
struct BallEffectConfig {
    TemplateRef explodeEffect;
    TemplateRef bubbleEffect;
    BallRemoveRage ballRemoveRage;

    PX_RECORD_FIELDS(BallEffectConfig,
                     PX_FIELD(explodeEffect) PX_FIELD(bubbleEffect) PX_FIELD(ballRemoveRage))
};
