#pragma once

namespace app {

/// `plumbix import-csv [FILE|URL] [options]`: fills the level-difficulty table asset from
/// spreadsheet rows (argv[0] is "import-csv").
int RunImportCsv(int argc, char** argv);

}  // namespace app
