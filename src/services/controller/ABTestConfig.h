#pragma once
#include <string>
#include <vector>

#include "util/RecordFields.h"

namespace Korvo {

/// One A/B test as authored: the key (also the store key of its value and the name of its
/// analytics event), the variant names with one weight each, and the value rules.
struct ABTestConfig {
    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB;  ///< variant names; a variant's value is its index
    std::vector<int> ListRandomRatio;       ///< weight per variant
    int DefaultValue = 0;                   ///< read when nothing is stored
    bool IsForceValue = false;
    int ForceValue = 0;

    PX_RECORD_FIELDS(ABTestConfig, PX_FIELD(KeyName) PX_FIELD(IsActive) PX_FIELD(IsOnlyNewInstall)
                                       PX_FIELD(IsOverride) PX_FIELD(ListEventsAB) PX_FIELD(ListRandomRatio)
                                           PX_FIELD(DefaultValue) PX_FIELD(IsForceValue) PX_FIELD(ForceValue))
};

}  // namespace Korvo
