#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "devtools/cheat/CheatCodeParam.h"

namespace _KorvoModules {

/// The whole text (blanks around it allowed) as a number of type T, or none.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (value != value) return std::nullopt;  // "nan" is no value to set
    }
    return value;
}

/// What a number of type T is called in the menu's messages.
template <class T>
constexpr const char* NumberKind() {
    if constexpr (std::is_integral_v<T>) return "a whole number";
    return "a number";
}

/// Input `index` of the entry as T. When it is not one, the entry's message says so and what
/// stays as it was (`unchanged`), and the result is none.
template <class T>
std::optional<T> ReadInput(CheatCodeParam& entry, size_t index, std::string_view unchanged) {
    entry.message.clear();
    const std::string text =
        index < entry.inputParams.size() ? entry.inputParams[index].value : std::string();
    std::optional<T> value = ParseNumber<T>(text);
    if (!value)
        entry.message =
            "\"" + text + "\" is not " + NumberKind<T>() + "; " + std::string(unchanged) + " unchanged";
    return value;
}

}  // namespace _KorvoModules
