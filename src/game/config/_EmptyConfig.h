#pragma once
#include "util/RecordFields.h"

/// The pattern of a configuration asset.
struct _EmptyConfig {
    int configData = 0;

    PX_RECORD_FIELDS(_EmptyConfig, PX_FIELD(configData))
};
