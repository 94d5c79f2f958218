#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameEnums.h"
#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// The size of the ball a template carries, or none for an unknown template (the template
/// library answers it).
using BallSizeLookup = std::function<std::optional<BallSize>(const std::string& ballTemplate)>;

/// Seconds between drops while a spawn button is held, for the size of `ball`.
struct BallTime {
    TemplateRef ball;
    float time = 0.2f;

    PX_RECORD_FIELDS(BallTime, PX_FIELD(ball) PX_FIELD(time))
    void Validate(Korvo::JsonReader& reader) const;
};

struct BallTimeConfig {
    static constexpr float DEFAULT_TIME = 0.2f;

    std::vector<BallTime> ballTimes;

    /// The time of the first entry whose template has the same size as `ballOriginPrefab`;
    /// 0.2 when none matches.
    float GetBallSpawnTime(const TemplateRef& ballOriginPrefab, const BallSizeLookup& sizeOf) const;

    PX_RECORD_FIELDS(BallTimeConfig, PX_FIELD(ballTimes))
};
