// A spreadsheet as a file or a download gives it (any bytes, a proxy's error page, a sheet
// someone edited by hand): split into rows, mapped column by column onto records, and the
// level-difficulty table filled from it. A bad sheet is refused with a short message naming
// its line; the table then keeps what it had.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/import/DifficultyImport.h"
#include "devtools/import/GoogleSheetUtility.h"
#include "engine/time/Log.h"
#include "util/RecordFields.h"

namespace {

// Every kind of cell the mapping converts.
struct AnyRow {
    int Old_Level = 1;
    int64_t big = 0;
    float weight = 0.f;
    double share = 0.0;
    bool isBoss = false;
    std::string note;
    std::vector<float> steps;
    PX_RECORD_FIELDS(AnyRow, PX_FIELD(Old_Level) PX_FIELD(big) PX_FIELD(weight) PX_FIELD(share)
                                 PX_FIELD(isBoss) PX_FIELD(note) PX_FIELD(steps))
};

void Check(const SheetImport& done) {
    if (done.error.size() > 2000) std::abort();  // messages stay short
    if (!done.ok() && (done.changeCount != 0 || done.entries != 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // the change count is logged
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<CsvRows> csv = CsvRows::Parse(text, &error);
    if (!csv) {
        if (error.rfind("line ", 0) != 0 || error.size() > 200) std::abort();
        return 0;
    }
    if (csv->rows.size() != csv->lines.size()) std::abort();
    for (size_t i = 1; i < csv->lines.size(); ++i)
        if (csv->lines[i] <= csv->lines[i - 1]) std::abort();  // rows start on rising lines

    std::vector<AnyRow> rows(1);
    const SheetImport any = GoogleSheetUtility::ParseCSVToAsset(*csv, rows, "AnyRow");
    Check(any);
    if (!any.ok() && rows.size() != 1) std::abort();  // a refused sheet changes nothing

    LevelConvertDefault table;
    table.listParams.assign(LevelConvertDefault::MIN_ENTRIES, {});
    const LevelConvertDefault before = table;
    const SheetImport difficulty = ImportDifficulty(*csv, table);
    Check(difficulty);
    if (!difficulty.ok() && table.listParams.size() != before.listParams.size()) std::abort();
    (void)GoogleSheetUtility::CsvExportUrl(std::string(text));
    return 0;
}
