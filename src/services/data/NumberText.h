#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Korvo::NumberText {

/// Decimal text that reads back to the same float, whatever the machine's locale.
std::string FromFloat(float value);
/// The whole text as a decimal int ("+" allowed); nothing for anything else or overflow.
std::optional<int> ParseInt(std::string_view text);
/// The whole text as a float in fixed or exponent form; nothing for anything else.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Korvo::NumberText
