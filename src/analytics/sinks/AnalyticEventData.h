#pragma once
#include <string>

#include "services/controller/AnalyticParams.h"

namespace Korvo {

/// An event a sink keeps until its SDK is ready. The map is the caller's own (shared, not
/// copied): every sink of one push holds the same one.
struct AnalyticEventData {
    std::string eventName;
    float value = 1;
    AnalyticParamsPtr param;
};

}  // namespace Korvo
