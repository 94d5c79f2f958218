/*
 * Holds the non-template half of reading and writing JSON through nlohmann::json. Incoming text
 * passes an emptiness check and CheckDepth before the recursive parser sees it, and Parse turns
 * the library's exceptions into failed Results. The detail functions convert single values and
 * build error messages around a dotted member path, which Join extends at each level. Excerpt and
 * Shorten keep the values quoted in messages small.
 */
#include "engine/platform/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine::Json {
namespace detail {

Status Mismatch(const std::string& path, const char* expected, const nlohmann::json& got) {
    std::string where = path.empty() ? "JSON value" : "member '" + path + "'";
    return Status::Failure(where + ": expected " + expected + ", got " + got.type_name());
}

std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

nlohmann::json WriteFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
    // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
    char text[32];
    // Widening 0.1f directly to double would give 0.10000000149011612. The shortest float text is
    // far below 32 characters, so the terminator after it fits.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

Status ReadDate(const nlohmann::json& j, DateTime& out, const std::string& path) {
    if (!j.is_string()) return Mismatch(path, "a date text", j);
    Result<DateTime> date = DateTime::Parse(j.get_ref<const std::string&>());
    if (!date) return Status::Failure("member '" + path + "': " + date.Error());
    out = *date;
    return {};
}

Status ReadInteger(const nlohmann::json& j, long double low, long double high, long double& out,
                   const std::string& path) {
    // Unsigned goes first because is_number_integer is also true for unsigned values, and those
    // above the int64 maximum would not survive that branch. A float without a fraction passes, so
    // 3.0 reads as 3 while 3.5 is a mismatch.
    if (j.is_number_unsigned())
        out = (long double)j.get<std::uint64_t>();
    else if (j.is_number_integer())
        out = (long double)j.get<std::int64_t>();
    else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())
        out = j.get<double>();
    else
        return Mismatch(path, "an integer", j);
    if (out < low || out > high) return OutOfRange(path, j);
    return {};
}

Status OutOfRange(const std::string& path, const nlohmann::json& got) {
    return Status::Failure("member '" + path + "': " + Excerpt(got) + " is out of range");
}

}  // namespace detail

Status CheckDepth(std::string_view text, int maxDepth) {
    int depth = 0, line = 1;
    bool inString = false, escaped = false;
    // Brackets are counted, not paired: "[}" passes here and is left for the parser to reject.
    // Tracking escapes keeps an escaped quote from ending a string early, which would make
    // brackets in the rest of it count.
    for (char c : text) {
        if (c == '\n') ++line;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return Status::Failure("JSON nested deeper than " + std::to_string(maxDepth) +
                                       " levels at line " + std::to_string(line));
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

std::string Shorten(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // With max 4, "abcdef" becomes "abcd... (6 characters)"; both numbers count bytes.
    return std::string(text.substr(0, max)) + "... (" + std::to_string(text.size()) + " characters)";
}

std::string Excerpt(const nlohmann::json& value, std::size_t max) {
    // A long string is cut before it is quoted: a 20 MB member is not copied twice.
    if (value.is_string() && value.get_ref<const std::string&>().size() > max)
        return "\"" + Shorten(value.get_ref<const std::string&>(), max) + "\"";
    // The replace handler keeps dump from throwing on invalid UTF-8 while a message is being
    // built.
    return Shorten(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), max);
}

Result<nlohmann::json> Parse(std::string_view text) {
    if (text.empty()) return Result<nlohmann::json>::Failure("empty JSON text");
    if (Status depth = CheckDepth(text); !depth) return Result<nlohmann::json>::Failure(depth.Error());
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Result<nlohmann::json>::Failure(std::string("malformed JSON: ") + e.what());
    }
}

Result<nlohmann::json> ParseStream(std::istream& in) {
    std::stringstream text;
    // An empty stream leaves `text` empty, which Parse reports as a failure.
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace engine::Json
