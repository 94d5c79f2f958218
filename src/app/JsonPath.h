#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

/// The value at a dotted path of the state ("Game.undoCount", "buttons.0.ballCount"): object
/// members by name, array elements by index. Null when any step is missing.
const nlohmann::json* FindPath(const nlohmann::json& root, std::string_view path);

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

/// "==", "!=", "<", "<=", ">", ">=".
std::optional<CompareOp> ParseCompareOp(std::string_view text);
const char* CompareOpText(CompareOp op);

/// `actual OP expected`. Numbers compare as numbers (a float field read back from JSON as
/// 0.2 equals the literal 0.2 within 1e-5 relative); orderings need two numbers or two
/// strings, else the answer is empty and `error` says why.
std::optional<bool> Compare(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected,
                            std::string* error);

/// A scenario value: a JSON literal (number, true, false, null, "text"); a bare word that is
/// not one is taken as text, so `click`-style names need no quotes.
nlohmann::json ParseValue(std::string_view text);

}  // namespace app
