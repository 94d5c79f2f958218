/*
 * Turns split spreadsheet rows into JSON elements and reports how a list changed. ReadRows copies
 * a blank element for a row, converts the matched cells by field kind through SetFieldValue, and
 * returns an empty string on success or a message that starts with CellError's position. Finish
 * then counts the differences with CalculateChange and logs them. CsvExportUrl stands apart and
 * only rewrites an address.
 */
#include "devtools/import/GoogleSheetUtility.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "engine/platform/Json.h"
#include "engine/time/Log.h"

namespace {

std::string Trim(const std::string& s) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto b = std::find_if_not(s.begin(), s.end(), space);
    // base() of the reverse search points just past the last non-space character. In an all-space
    // text b is the end and e the beginning, so b < e fails and the result is empty.
    auto e = std::find_if_not(s.rbegin(), s.rend(), space).base();
    return b < e ? std::string(b, e) : std::string();
}

bool IsBlank(const std::string& s) {
    return Trim(s).empty();
}

// The whole cell (spaces around it aside) as a number.
bool ParseDecimal(const std::string& cell, bool whole, nlohmann::json& value) {
    const std::string t = Trim(cell);
    if (t.empty()) {
        value = 0;
        return true;
    }
    char* end = nullptr;
    errno = 0;
    if (whole) {
        const long long v = std::strtoll(t.c_str(), &end, 10);
        // Trailing text such as "12a" or "1.5" leaves `end` short of the terminator. The wide type
        // lets 3000000000 parse and then fail the range check instead of wrapping.
        if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
        value = v;
    } else {
        const double v = std::strtod(t.c_str(), &end);
        // strtod also accepts "inf" and "nan" and returns infinity on overflow; JSON has no number
        // for these.
        if (*end != '\0' || !std::isfinite(v)) return false;
        value = v;
    }
    return true;
}

// A spreadsheet saved in another encoding (Latin-1 from an old editor) has bytes no JSON
// asset can hold.
bool IsUtf8(const std::string& cell) {
    // dump() in its default strict mode throws type_error on invalid UTF-8, so the serialiser
    // itself is the test.
    try {
        (void)nlohmann::json(cell).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Completes the "not ..." message of ReadRows. SetFieldValue refuses only number kinds, so the
// default text is a fallback.
std::string KindName(Korvo::FieldKind kind) {
    switch (kind) {
        case Korvo::FieldKind::Int:
        case Korvo::FieldKind::Int64:
            return "a whole number";
        case Korvo::FieldKind::Float:
        case Korvo::FieldKind::Double:
            return "a number";
        default:
            return "a value of its field";
    }
}

}  // namespace

std::string GoogleSheetUtility::ColumnKey(const std::string& header) {
    // Only the first non-empty note goes: "Max HP (base) (x)" becomes "maxhp(x)".
    static const std::regex NOTE(R"(\([^)]+\))");
    std::string key = std::regex_replace(header, NOTE, "", std::regex_constants::format_first_only);
    key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
    key = Trim(key);
    for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool GoogleSheetUtility::SetFieldValue(Korvo::FieldKind kind, const std::string& cell,
                                       nlohmann::json& value) {
    using Korvo::FieldKind;
    // Null means "no value": ReadRows then leaves the blank element's default in place. It also
    // stays null when a number fails to parse.
    value = nullptr;
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Int64:
            return ParseDecimal(cell, true, value);
        case FieldKind::Float:
        case FieldKind::Double:
            return ParseDecimal(cell, false, value);
        case FieldKind::Bool:
            value = !cell.empty();  // any text, "0" and "false" included
            return true;
        case FieldKind::String:
            value = cell;
            return true;
        case FieldKind::Enum: {
            std::string name = cell;
            // Inner spaces go too, so "Very Hard" names the enum value VeryHard.
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            name = Trim(name);
            if (name.empty()) return true;  // no value: the field keeps its default
            value = name;
            return true;
        }
        default:
            return true;
    }
}

std::string GoogleSheetUtility::CellError(const CsvRows& csv, size_t row, const Column& column) {
    // A quoted cell may span several lines, so the line comes from csv.lines and not from the row
    // index.
    return "line " + std::to_string(csv.lines[row]) + ", column " + std::to_string(column.cell + 1) + " (" +
           engine::Json::Shorten(csv.rows.front()[column.cell]) + "): ";
}

std::string GoogleSheetUtility::ReadRows(const CsvRows& csv, const std::vector<Column>& columns,
                                         const nlohmann::json& blank, nlohmann::json& elements) {
    if (columns.empty()) return "";  // no column names a field: nothing to read
    for (size_t r = 1; r < csv.rows.size(); ++r) {
        const std::vector<std::string>& row = csv.rows[r];
        nlohmann::json element = blank;
        bool allBlank = true;
        for (const Column& c : columns) {
            // A row shorter than the header reads as if its missing cells were empty.
            const std::string cell = c.cell < row.size() ? row[c.cell] : std::string();
            allBlank = allBlank && IsBlank(cell);
            // Must come before the element is kept: CalculateChange dumps it later, and dump()
            // would throw on such bytes.
            if (!IsUtf8(cell)) return CellError(csv, r, c) + "not UTF-8 text";
            nlohmann::json value;
            if (c.kind == Korvo::FieldKind::List) {
                // The element type is the list's: a number when the cell reads as one.
                if (!ParseDecimal(cell, false, value) || IsBlank(cell)) value = cell;
                // Several columns may name the same list field; their cells are appended in header
                // order, so 1.5 and x give [1.5, "x"].
                if (!element[c.field].is_array()) element[c.field] = nlohmann::json::array();
                element[c.field].push_back(value);
                continue;
            }
            if (!SetFieldValue(c.kind, cell, value))
                return CellError(csv, r, c) + "not " + KindName(c.kind) + ": \"" +
                       engine::Json::Shorten(cell) + "\"";
            if (!value.is_null()) element[c.field] = value;
        }
        // Only matched columns count as content. Stopping here, not skipping, keeps element i on
        // row i + 1, which ParseCSVToAsset relies on to name the line of a bad element.
        if (allBlank) break;  // the first blank row ends the sheet
        elements.push_back(std::move(element));
    }
    return "";
}

int GoogleSheetUtility::CalculateChange(const nlohmann::json& original, const nlohmann::json& fresh) {
    const size_t a = original.is_array() ? original.size() : 0, b = fresh.is_array() ? fresh.size() : 0;
    if (!original.is_array() || !fresh.is_array()) return int(std::max(a, b));
    // With 3 old and 5 new elements, one of the first 3 altered, the count is 2 + 1 = 3.
    // Comparison is by index, so a row inserted at the top also counts the shifted rows that
    // differ.
    int changes = int(a > b ? a - b : b - a);
    for (size_t i = 0; i < std::min(a, b); ++i) changes += original[i].dump() != fresh[i].dump() ? 1 : 0;
    return changes;
}

SheetImport GoogleSheetUtility::Finish(const nlohmann::json& oldList, const nlohmann::json& newList,
                                       const std::string& targetName) {
    SheetImport done;
    done.changeCount = CalculateChange(oldList, newList);
    done.entries = newList.size();
    done.logLine = targetName + " Change Count: " + std::to_string(done.changeCount);
    engine::Log::Info(done.logLine);
    return done;
}

std::string GoogleSheetUtility::CsvExportUrl(const std::string& docUrl) {
    static const std::regex SHEET(
        R"(^(https://docs\.google\.com/spreadsheets/d/[A-Za-z0-9_-]+)(/[^?#]*)?(.*)$)");
    std::smatch m;
    // Group 1 is the document's base, group 2 the path, group 3 the query and fragment. An address
    // already under /export is returned as it is.
    if (!std::regex_match(docUrl, m, SHEET) || m[2].str().rfind("/export", 0) == 0) return docUrl;
    static const std::regex GID(R"(gid=([0-9]+))");
    std::smatch gid;
    const std::string rest = m[3].str();
    // The gid is found after either ? or #: a path ending in /edit#gid=7 becomes
    // /export?format=csv&gid=7.
    return m[1].str() + "/export?format=csv" +
           (std::regex_search(rest, gid, GID) ? "&gid=" + gid[1].str() : "");
}
