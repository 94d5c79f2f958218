/*
 * Logs a label and two numbers as three separate info entries; the vector overload passes its
 * components to the float one.
 */
#include "util/LogHelper.h"

#include "engine/time/Log.h"
#include "util/NumberText.h"

namespace Korvo {

void LogHelper::Log(const engine::Vector2& v, const std::string& label) {
    Log(v.x, v.y, label);
}

void LogHelper::Log(float x, float y, const std::string& label) {
    engine::Log::Info(label);
    engine::Log::Info("x: " + FloatText(x));
    engine::Log::Info("y: " + FloatText(y));
}

}  // namespace Korvo
