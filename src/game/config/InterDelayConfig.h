#pragma once
#include "util/RecordFields.h"

/// Daily interstitial counts from which the 45, 60, 90 and 120 second delays apply (0 = off;
/// the 30 entry is kept for the authored data but not consulted).
struct InterDelayConfig {
    int inter30CountRequire = 0;
    int inter45CountRequire = 0;
    int inter60CountRequire = 0;
    int inter90CountRequire = 0;
    int inter120CountRequire = 0;

    PX_RECORD_FIELDS(InterDelayConfig,
                     PX_FIELD(inter30CountRequire) PX_FIELD(inter45CountRequire) PX_FIELD(inter60CountRequire)
                         PX_FIELD(inter90CountRequire) PX_FIELD(inter120CountRequire))
};
