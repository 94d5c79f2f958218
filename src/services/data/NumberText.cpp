/*
 * Turns numbers into text and back with the charconv functions, which ignore the locale; both
 * parsers share one template that accepts a text only when the number fills it completely.
 */
#include "services/data/NumberText.h"

#include <charconv>

namespace Korvo::NumberText {

namespace {
std::string_view DropPlus(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so without this step "+5" would be refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = DropPlus(text);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12abc" parsing stops at the 'a', short of the end of the text, and the result is
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string FromFloat(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

}  // namespace Korvo::NumberText
