#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sdk/AnalyticsValue.h"

namespace Korvo {

/// The parameters of one analytics event: names to values of any type (ints, floats,
/// strings, bools ...); each sink takes the types it understands and leaves out the rest.
using AnalyticParams = std::map<std::string, std::any>;
/// One push hands the same map to every sink, and a sink's cache keeps it.
using AnalyticParamsPtr = std::shared_ptr<AnalyticParams>;

/// A parameter value as JSON: numbers, bools and text as themselves; other types as null.
nlohmann::json ParamValueToJson(const std::any& value);
nlohmann::json ParamsToJson(const AnalyticParams& params);
/// The SDKs' typed values as parameters (int64, double, text).
AnalyticParams ParamsFromValues(const std::map<std::string, engine::AnalyticsValue>& values);

}  // namespace Korvo
