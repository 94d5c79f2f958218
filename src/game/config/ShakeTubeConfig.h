#pragma once
#include "util/RecordFields.h"

/// The tube shake: duration (seconds), strength and vibration count.
struct ShakeTubeConfig {
    float time = 0;
    float strength = 0;
    int vibrato = 0;

    PX_RECORD_FIELDS(ShakeTubeConfig, PX_FIELD(time) PX_FIELD(strength) PX_FIELD(vibrato))
};
