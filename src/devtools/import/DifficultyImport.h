#pragma once
#include "devtools/import/GoogleSheetUtility.h"
#include "game/config/LevelConvertDefault.h"

/// The level-difficulty table filled from spreadsheet rows (column Old_Level). The table
/// changes only when every row reads and the result is a table the game accepts.
SheetImport ImportDifficulty(const CsvRows& csv, LevelConvertDefault& table);
