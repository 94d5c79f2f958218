#pragma once
#include <string>

namespace Korvo {

/// The shortest text that reads back as the same float ("0.2", "3", "-1.5").
std::string FloatText(float value);

}  // namespace Korvo
