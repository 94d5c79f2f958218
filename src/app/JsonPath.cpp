/*
 * Finds values in a JSON state by dotted path, reads values from text and compares the two.
 * FindPath walks one step at a time and returns a pointer into the given document, so the result
 * lasts only as long as that document is alive and unchanged. ParseValue and ParseCompareOp turn
 * text into the other operands of Compare, which treats equality and ordering differently:
 * equality has an answer for any two types, ordering does not.
 */
#include "app/JsonPath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Json.h"

namespace app {
namespace {

bool NumbersEqual(const nlohmann::json& a, const nlohmann::json& b) {
    // Two integers compare exactly: under the tolerance below, 1000000 and 1000001 would pass as
    // equal.
    if (a.is_number_integer() && b.is_number_integer()) return a.get<long long>() == b.get<long long>();
    const double x = a.get<double>(), y = b.get<double>();
    // The allowance grows with the larger value but never drops under 1e-5, so near zero it is
    // absolute: 0 and 0.000005 are equal. At 1000 it is 0.01.
    return std::abs(x - y) <= 1e-5 * std::max({1.0, std::abs(x), std::abs(y)});
}

template <class T>
bool Ordered(const T& a, CompareOp op, const T& b) {
    switch (op) {
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterEqual:
            return a >= b;
        // Equal and NotEqual are answered in Compare before it gets here.
        default:
            return false;
    }
}

}  // namespace

// An empty path gives the root itself. For "buttons.0.ballCount" the walk takes the member
// "buttons", then element 0 of that array, then its member "ballCount".
const nlohmann::json* FindPath(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* at = &root;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        // The rest of the path is cut off before the step is looked up. A trailing dot leaves
        // nothing behind it, so "a." finds the same value as "a", while "a..b" looks for a member
        // with an empty name.
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        if (at->is_object()) {
            auto it = at->find(std::string(step));
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            size_t index = 0;
            auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be a number: "1x", "-1" and an empty step are refused, as is an
            // index past the end.
            if (ec != std::errc{} || end != step.data() + step.size() || index >= at->size()) return nullptr;
            at = &(*at)[index];
        } else {
            return nullptr;
        }
    }
    return at;
}

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
    static constexpr std::pair<std::string_view, CompareOp> kOps[] = {
        {"==", CompareOp::Equal},     {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual}};
    for (const auto& [name, op] : kOps) {
        if (name == text) return op;
    }
    return std::nullopt;
}

const char* CompareOpText(CompareOp op) {
    switch (op) {
        case CompareOp::Equal:
            return "==";
        case CompareOp::NotEqual:
            return "!=";
        case CompareOp::Less:
            return "<";
        case CompareOp::LessEqual:
            return "<=";
        case CompareOp::Greater:
            return ">";
        case CompareOp::GreaterEqual:
            return ">=";
    }
    return "?";
}

// `error` may be null and is written only when the operands cannot be ordered. Equality across
// types is simply false, so 1 against "1" is unequal and not an error.
std::optional<bool> Compare(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected,
                            std::string* error) {
    const bool numbers = actual.is_number() && expected.is_number();
    if (op == CompareOp::Equal || op == CompareOp::NotEqual) {
        const bool equal = numbers ? NumbersEqual(actual, expected) : actual == expected;
        return op == CompareOp::Equal ? equal : !equal;
    }
    // Orderings have no tolerance, so 0.200001 is greater than 0.2 although == also calls them
    // equal.
    if (numbers) return Ordered(actual.get<double>(), op, expected.get<double>());
    // Strings are ordered character by character: "10" comes before "9".
    if (actual.is_string() && expected.is_string())
        return Ordered(actual.get<std::string>(), op, expected.get<std::string>());
    if (error)
        *error = std::string("cannot order ") + actual.type_name() + " against " + expected.type_name();
    return std::nullopt;
}

nlohmann::json ParseValue(std::string_view text) {
    // The nesting depth is checked before the parser sees the text; too deep a value throws
    // invalid_argument instead of being taken as a word.
    if (engine::Status depth = engine::Json::CheckDepth(text); !depth)
        throw std::invalid_argument("value " + engine::Json::Shorten(text) + ": " + depth.Error());
    // The false turns parser exceptions off, so text that is not JSON comes back as a discarded
    // value and is kept as a string. A number such as 007, which JSON does not allow, becomes the
    // text "007" this way.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::string(text);
    return value;
}

}  // namespace app
