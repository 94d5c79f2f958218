#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/AnalyticsValue.h"
#include "services/controller/AnalyticParams.h"

namespace Korvo::ParamConversion {

/// "int", "int64", "float", "double", "string", "bool", or the compiler's name of the type.
std::string TypeName(const std::any& value);

/// Whole numbers as int64, floating point as double, text as text; nothing for other types.
std::optional<engine::AnalyticsValue> ToNumberOrText(const std::any& value);

/// The whole map as the Facebook SDK takes it: as ToNumberOrText, with booleans as the text
/// "true" / "false" so nothing the game pushes is lost; other types are left out (logged).
std::map<std::string, engine::AnalyticsValue> ToFacebook(const AnalyticParams& params);

}  // namespace Korvo::ParamConversion
