#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Korvo {

/// A two-number log line: the label, then "x: …", then "y: …".
class LogHelper {
  public:
    static void Log(const engine::Vector2& v, const std::string& label);
    static void Log(float x, float y, const std::string& label);
};

}  // namespace Korvo
