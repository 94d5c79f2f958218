#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Spreadsheet rows split from comma-separated text as RFC 4180 writes them: fields quoted
/// with double quotes may hold commas, line breaks and doubled quotes; lines end in CRLF or
/// LF; a UTF-8 byte-order mark is skipped.
struct CsvRows {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;  ///< the line of the text each row starts on (1 = first)

    /// The rows of `text`, or nullopt with `error` naming the line of a quote never closed
    /// or a quote in the middle of an unquoted field.
    static std::optional<CsvRows> Parse(std::string_view text, std::string* error);
};
