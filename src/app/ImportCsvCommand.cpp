/*
 * Fills the difficulty table in the assets' config folder from spreadsheet rows. The arguments
 * name the sheet, which is read from disk or downloaded, parsed into rows and merged into the
 * table held in memory; only then is the table saved. The table is loaded before the sheet is
 * fetched, so unusable assets end the run without a download. Nothing on disk changes when a step
 * fails or on a dry run.
 */
#include "app/ImportCsvCommand.h"

#include <fstream>
#include <future>
#include <iostream>
#include <sstream>
#include <string>

#include "app/AppModes.h"
#include "app/MakerCommand.h"
#include "devtools/import/DifficultyImport.h"
#include "engine/platform/HttpTransport.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "game/config/ConfigLoader.h"

namespace app {
namespace {

constexpr const char* USAGE =
    "usage: plumbix import-csv [FILE|URL] [--assets DIR] [--dry-run] [--config KEY=VALUE]\n"
    "  fills config/levels/difficulty.json from spreadsheet rows (a column Old_Level);\n"
    "  without FILE or URL the sheet is the setting googleDocUrl (--config googleDocUrl=URL)\n";
constexpr const char* DOC_URL_SETTING = "googleDocUrl";
constexpr const char* TABLE_FILE = "levels/difficulty.json";
constexpr double DOWNLOAD_TIMEOUT = 30;

struct ImportArgs {
    std::string source, assets;
    bool dryRun = false;
};

// Returns "" on success, otherwise the problem to print. --config takes effect as soon as it is
// met, while --assets and the sheet are only stored in `a`.
std::string ParseArgs(int argc, char** argv, ImportArgs& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--dry-run") {
            a.dryRun = true;
        } else if ((opt == "--assets" || opt == "--config") && i + 1 < argc) {
            // An --assets or --config that stands last has no value to take, so it misses this
            // branch and is reported below as an unknown option.
            const std::string value = argv[++i];
            if (opt == "--assets")
                a.assets = value;
            else if (!engine::Settings::ParseAssignment(value))
                return "--config needs KEY=VALUE, found " + value;
        } else if (opt.rfind("--", 0) == 0 || !a.source.empty()) {
            // Anything starting with "--" lands here if not matched above, and so does a plain
            // word once a sheet has been named.
            return "unknown option or a second sheet: " + opt;
        } else {
            a.source = opt;
        }
    }
    // Read after the loop on purpose: a --config googleDocUrl=URL anywhere on the command line has
    // been applied by now. A sheet named directly wins over the setting.
    if (a.source.empty()) a.source = engine::Settings::GetString(DOC_URL_SETTING, "");
    return a.source.empty() ? "name a CSV file or address, or set googleDocUrl" : "";
}

// Only these two lower-case prefixes count as an address; any other text is opened as a file path.
bool IsAddress(const std::string& s) {
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

// The sheet's text; "" with `error` set when it cannot be had.
std::string ReadSheet(const std::string& source, std::string& error) {
    if (!IsAddress(source)) {
        // Binary mode hands the bytes to the parser as they stand, line endings included.
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            error = "cannot read " + source;
            return "";
        }
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    engine::HttpExchange get;
    get.method = "GET";
    get.url = GoogleSheetUtility::CsvExportUrl(source);
    get.timeoutSeconds = DOWNLOAD_TIMEOUT;
    // The transport blocks: it runs off this thread, as everywhere else.
    engine::HttpOutcome got = std::async(std::launch::async, [&get] {
                                  // Capturing `get` by reference holds because get() on the future
                                  // waits for the request to finish before this function goes on.
                                  return engine::PerformHttp(get, [](std::function<void()>) {});
                              }).get();
    // A transport error and any status but 200 both fail, so the body of an error page is never
    // parsed as a sheet.
    if (!got.error.empty() || got.status != 200) {
        error = "download of " + get.url +
                " failed: " + (got.error.empty() ? "HTTP status " + std::to_string(got.status) : got.error);
        return "";
    }
    return got.body;
}

}  // namespace

int RunImportCsv(int argc, char** argv) {
    ImportArgs a;
    // The callback runs inside StartMakerCommand and fills `a`. After --help it is not run and `a`
    // stays empty, but then start.exit is already set and the command stops below.
    const MakerStart start =
        StartMakerCommand("import-csv", USAGE, argc, argv, [&](std::string& assetsOption) {
            const std::string error = ParseArgs(argc, argv, a);
            assetsOption = a.assets;
            return error;
        });
    if (start.exit >= 0) return start.exit;
    const std::filesystem::path& assets = start.assets;
    std::string error;
    const ConfigLoader loader(assets / "config");
    ConfigLoad<LevelConvertDefault> table = loader.Load<LevelConvertDefault>(TABLE_FILE);
    if (!table) {
        std::cerr << "plumbix import-csv: " << table.error->what() << '\n';
        return EXIT_NO_GAME;
    }
    const std::string text = ReadSheet(a.source, error);
    // A read failure leaves `error` set and skips the parser; a parse failure sets the same
    // `error`. Either way `rows` is empty and the text reaches the user through
    // SheetImport::Failed.
    std::optional<CsvRows> rows = error.empty() ? CsvRows::Parse(text, &error) : std::nullopt;
    const SheetImport done = rows ? ImportDifficulty(*rows, *table.record) : SheetImport::Failed(error);
    if (!done.ok()) {
        std::cerr << "plumbix import-csv: " << a.source << ": " << done.error
                  << " (the table is unchanged)\n";
        return EXIT_FAILED;
    }
    std::cout << done.logLine << '\n';
    // A dry run has done all the work on the record in memory and printed the summary; it leaves
    // just before the save.
    if (a.dryRun) return EXIT_OK;
    // The links that came with the loaded table go back with the record.
    if (auto saveError = loader.Save(*table.record, table.links)) {
        std::cerr << "plumbix import-csv: " << saveError->what() << '\n';
        return EXIT_FAILED;
    }
    std::cout << "import-csv: " << done.entries << " entries written to "
              << (assets / "config" / TABLE_FILE).string() << '\n';
    return EXIT_OK;
}

}  // namespace app
