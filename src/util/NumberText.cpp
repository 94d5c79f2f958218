/*
 * Formats a float with to_chars, which ignores the locale and writes no terminator.
 */
#include "util/NumberText.h"

#include <charconv>

namespace Korvo {

std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

}  // namespace Korvo
