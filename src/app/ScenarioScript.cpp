/*
 * Turns scenario text into ScriptLines in one pass: ParseScript cuts the text at newlines and
 * counts them, and SplitWords breaks a remaining line into words, with QuotedEnd finding where a
 * quoted one stops. Nothing is looked up here, so an unknown command passes through unchanged.
 */
#include "app/ScenarioScript.h"

#include <cctype>

namespace app {
namespace {

bool Blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

/// The end of a quoted word starting at `i` (one past the closing quote), or npos.
size_t QuotedEnd(std::string_view line, size_t i) {
    for (size_t j = i + 1; j < line.size(); ++j) {
        if (line[j] == '\\') {
            // Steps over the character after a backslash, so \" does not close the text. The
            // backslash itself stays in the word.
            ++j;
        } else if (line[j] == '"') {
            return j + 1;
        }
    }
    return std::string_view::npos;
}

std::vector<std::string> SplitWords(std::string_view line, int number) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (Blank(line[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        // A quote opens quoted text only at the start of a word: say"a b" splits into say"a and
        // b".
        if (line[i] == '"') {
            end = QuotedEnd(line, i);
            if (end == std::string_view::npos) throw ScriptError(number, "unterminated quoted text");
        } else {
            while (end < line.size() && !Blank(line[end])) ++end;
        }
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

}  // namespace

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the numbers in errors match the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = 0;
        while (first < line.size() && Blank(line[first])) ++first;
        if (first == line.size() || line[first] == '#') continue;
        std::vector<std::string> words = SplitWords(line, number);
        ScriptLine out{number, std::move(words.front()), {}};
        out.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        lines.push_back(std::move(out));
    }
    return lines;
}

}  // namespace app
