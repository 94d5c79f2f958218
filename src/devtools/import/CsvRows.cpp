/*
 * Splits comma-separated text into rows in a single forward pass, keeping the line on which each
 * row starts. Run calls ReadRow, which calls ReadField or ReadQuoted, and all of them advance the
 * same position and line number. The first malformed field ends the parse with a message and no
 * rows.
 */
#include "devtools/import/CsvRows.h"

namespace {

class Splitter {
  public:
    explicit Splitter(std::string_view text) : m_Text(text) {
        // A UTF-8 byte order mark would otherwise become part of the first field.
        if (m_Text.substr(0, 3) == "\xEF\xBB\xBF") m_Text.remove_prefix(3);
    }

    std::optional<CsvRows> Run(std::string* error) {
        CsvRows out;
        while (m_At < m_Text.size()) {
            // Saved before reading, since a quoted field can span several lines.
            const int line = m_Line;
            std::vector<std::string> row;
            if (!ReadRow(row, error)) return std::nullopt;
            out.rows.push_back(std::move(row));
            out.lines.push_back(line);
        }
        // A final line end adds no row: "a,b\n" gives one. An empty line gives a row with one
        // empty field.
        return out;
    }

  private:
    // One record up to its line end (or the end of the text).
    bool ReadRow(std::vector<std::string>& row, std::string* error) {
        for (;;) {
            std::string field;
            if (!ReadField(field, error)) return false;
            row.push_back(std::move(field));
            if (m_At >= m_Text.size()) return true;
            const char c = m_Text[m_At++];
            // Reads another field even at the end of the text, so "a," gives "a" and "".
            if (c == ',') continue;
            // "\r\n" counts as one line end; a lone '\r' ends the row too.
            if (c == '\r' && m_At < m_Text.size() && m_Text[m_At] == '\n') ++m_At;
            ++m_Line;
            return true;
        }
    }

    bool ReadField(std::string& field, std::string* error) {
        if (m_At < m_Text.size() && m_Text[m_At] == '"') return ReadQuoted(field, error);
        while (m_At < m_Text.size() && !IsEnd(m_Text[m_At])) {
            if (m_Text[m_At] == '"') return Fail(error, "a quote inside an unquoted field");
            field += m_Text[m_At++];
        }
        return true;
    }

    bool ReadQuoted(std::string& field, std::string* error) {
        const int opened = m_Line;
        for (++m_At; m_At < m_Text.size(); ++m_At) {
            const char c = m_Text[m_At];
            if (c == '"') {
                // A doubled quote stands for one quote: "a""b" in quotes reads as a"b.
                if (m_At + 1 < m_Text.size() && m_Text[m_At + 1] == '"') {
                    field += '"';
                    ++m_At;
                    continue;
                }
                ++m_At;
                if (m_At < m_Text.size() && !IsEnd(m_Text[m_At]))
                    return Fail(error, "text after a closing quote");
                return true;
            }
            if (c == '\n') ++m_Line;
            field += c;
        }
        // Reports the line where the quote was opened, not the end of the text.
        m_Line = opened;
        return Fail(error, "a quoted field is never closed");
    }

    static bool IsEnd(char c) { return c == ',' || c == '\n' || c == '\r'; }
    // Returns false so that callers can fail in one statement; `error` may be null.
    bool Fail(std::string* error, const std::string& what) const {
        if (error) *error = "line " + std::to_string(m_Line) + ": " + what;
        return false;
    }

    std::string_view m_Text;
    size_t m_At = 0;
    int m_Line = 1;
};

}  // namespace

std::optional<CsvRows> CsvRows::Parse(std::string_view text, std::string* error) {
    return Splitter(text).Run(error);
}
