/*
 * Imports the sheet into a copy of the difficulty table, validates each row and then the whole,
 * and moves the copy back only when nothing failed, so an error at either stage leaves the
 * caller's table as it was.
 */
#include "devtools/import/DifficultyImport.h"

SheetImport ImportDifficulty(const CsvRows& csv, LevelConvertDefault& table) {
    LevelConvertDefault fresh = table;
    SheetImport done = GoogleSheetUtility::ParseCSVToAsset(csv, fresh.listParams, "LevelConvertDefault");
    if (!done.ok()) return done;
    try {
        Korvo::JsonReader reader;
        {
            Korvo::JsonReader::Scope scope(reader, "listParams");
            for (size_t i = 0; i < fresh.listParams.size(); ++i) {
                Korvo::JsonReader::Scope row(reader, i);
                fresh.listParams[i].Validate(reader);
            }
        }
        fresh.Validate(reader);
    } catch (const Korvo::FieldError& e) {
        return SheetImport::Failed(std::string("the sheet gives a table the game refuses: ") + e.what());
    }
    table = std::move(fresh);
    return done;
}
