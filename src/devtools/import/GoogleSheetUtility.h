#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/import/CsvRows.h"
#include "util/FieldCodec.h"
#include "util/FieldError.h"
#include "util/FieldKind.h"
#include "util/JsonReader.h"

/// What one import did: the error that stopped it ("" on success) and how many entries changed.
struct SheetImport {
    std::string error;
    int changeCount = 0;
    size_t entries = 0;
    std::string logLine;  ///< "LevelConvertDefault Change Count: 3"
    bool ok() const { return error.empty(); }
    static SheetImport Failed(std::string why) {
        SheetImport out;
        out.error = std::move(why);
        return out;
    }
};

/// Fills a list of records from spreadsheet rows: the first row names the columns, each later
/// row becomes one element, each cell goes into the element's field of the column's name
/// (matched without a note in parentheses, spaces and case). Rows end at the first blank one.
class GoogleSheetUtility {
  public:
    /// A header cell as a column key: "Old_Level (from 1)" -> "old_level".
    static std::string ColumnKey(const std::string& header);
    /// The JSON value of `cell` for a field of `kind`; false for a cell that is no number of
    /// that kind (`value` is then null). Empty numbers are 0; a bool is true for any text.
    static bool SetFieldValue(Korvo::FieldKind kind, const std::string& cell, nlohmann::json& value);
    /// How many elements differ: the difference of the counts plus, index by index, those
    /// whose JSON forms differ.
    static int CalculateChange(const nlohmann::json& original, const nlohmann::json& fresh);
    /// A spreadsheet document address as its CSV export address (other addresses unchanged).
    static std::string CsvExportUrl(const std::string& docUrl);

    /// Fills `list` (a field of the asset called `targetName`) from `csv`; on an error the
    /// list keeps what it had and `onLoadComplete` is not called.
    template <class T>
    static SheetImport ParseCSVToAsset(const CsvRows& csv, std::vector<T>& list,
                                       const std::string& targetName,
                                       const std::function<void(bool)>& onLoadComplete = nullptr);

  private:
    struct Column {
        size_t cell;
        std::string field;
        Korvo::FieldKind kind;
    };
    template <class T>
    static std::vector<Column> MatchColumns(const std::vector<std::string>& header);
    /// "line 4, column 2 (Old_Level): " for a message about that cell.
    static std::string CellError(const CsvRows& csv, size_t row, const Column& column);
    /// The elements of the rows as JSON objects over `blank` (a default element).
    static std::string ReadRows(const CsvRows& csv, const std::vector<Column>& columns,
                                const nlohmann::json& blank, nlohmann::json& elements);
    static SheetImport Finish(const nlohmann::json& oldList, const nlohmann::json& newList,
                              const std::string& targetName);
};

template <class T>
std::vector<GoogleSheetUtility::Column> GoogleSheetUtility::MatchColumns(
    const std::vector<std::string>& header) {
    std::vector<Column> columns;
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string key = ColumnKey(header[i]);
        for (const auto& f : T::Fields().Fields()) {
            std::string name = f.name;
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            if (name != key) continue;
            columns.push_back({i, f.name, f.kind});
            break;
        }
    }
    return columns;
}

template <class T>
SheetImport GoogleSheetUtility::ParseCSVToAsset(const CsvRows& csv, std::vector<T>& list,
                                                const std::string& targetName,
                                                const std::function<void(bool)>& onLoadComplete) {
    if (csv.rows.empty()) return SheetImport::Failed("the sheet has no header row");
    const std::vector<Column> columns = MatchColumns<T>(csv.rows.front());
    nlohmann::json elements = nlohmann::json::array();
    if (std::string error = ReadRows(csv, columns, T::Fields().ToJson(T{}), elements); !error.empty())
        return SheetImport::Failed(error);
    std::vector<T> fresh;
    for (size_t i = 0; i < elements.size(); ++i) {
        T element;
        try {
            Korvo::JsonReader reader;
            Korvo::FieldCodec<T>::ReadObject(element, elements[i], reader);
        } catch (const Korvo::FieldError& e) {
            return SheetImport::Failed("line " + std::to_string(csv.lines[i + 1]) + ": " + e.what());
        }
        fresh.push_back(std::move(element));
    }
    nlohmann::json oldList = nlohmann::json::array();
    for (const T& element : list) oldList.push_back(T::Fields().ToJson(element));
    if (onLoadComplete) onLoadComplete(true);
    SheetImport done = Finish(oldList, elements, targetName);
    list = std::move(fresh);
    return done;
}
