#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// One command of a scenario file with its 1-based line number.
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  ///< words; a "quoted text" stays one word, quotes kept
};

/// A scenario line that cannot run; what() says why, `line` where.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

/// Splits a scenario into commands: one per line, words separated by blanks, blank lines
/// and lines starting with '#' skipped. Throws ScriptError for an unterminated quote.
std::vector<ScriptLine> ParseScript(std::string_view text);

}  // namespace app
