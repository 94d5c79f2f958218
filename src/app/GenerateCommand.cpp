/*
 * Runs the "generate" command, which makes levels in parallel and writes them out. RunGenerate
 * parses the options, loads the game content and the sources, and checks what can be checked only
 * after loading. Generate then spreads the levels over a worker pool, whose answers come back as
 * JSON text and are turned into GeneratedLevel again. The export text is written first, then the
 * two optional JSON files, and the exit code sums up the run.
 */
#include "app/GenerateCommand.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/AppModes.h"
#include "app/MakerCommand.h"
#include "devtools/generator/ExportLevel.h"
#include "devtools/generator/GenerateProgress.h"
#include "devtools/generator/GeneratorWorld.h"
#include "devtools/generator/WorkerPool.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "scene/GameContent.h"

namespace app {
namespace {

// The defaults in brackets are typed by hand, so a changed initialiser in GenerateArgs or
// GenerateSettings needs the same change here.
constexpr const char* USAGE =
    "usage: plumbix generate [--levels N] [--start N] [--full-level] [--change-checker]\n"
    "         [--settle-time S] [--check-time S] [--seed N] [--jobs N] [--out DIR] [--export FILE] [--assets "
    "DIR]\n"
    "  --levels N        levels to make (1)             --start N     counter of the first level (1)\n"
    "  --full-level      a larger ball that fills the tube is taken out and its size dropped\n"
    "  --change-checker  a full tube loses its last ball and the line moves just above the rest\n"
    "  --settle-time S   seconds each ball settles (1)  --check-time S  pause after a full tube, live runs "
    "(0.1)\n"
    "  --seed N          random seed (1)                --jobs N      worker processes (all cores)\n"
    "  --out DIR         writes DIR/levels.json (level configurations) and DIR/witnesses.json\n"
    "  --export FILE     the export text is appended here (Level.txt)\n"
    "  --proven          each level is lowered until its witness, replayed, wins at rest\n"
    "  --sources FILE    the tubes and balls to generate from (config/spawn_levels.json)\n"
    "  --fixed-z         balls fall with their depth held (the fixed-depth variant)\n"
    "  --shape-set N     balls drop as shape set N of size_ball.json (1 animals, 3 donuts)\n";

// Empty or negative values mean "not given": no out skips the two JSON files, no sources selects
// spawn_levels.json in the content's config directory, and shapeSet -1 hands the generator an
// empty shape list.
struct GenerateArgs {
    GenerateSettings settings;
    int jobs = WorkerPool::Cores();
    std::string out, exportFile = ExportLevel::DEFAULT_FILE, assets, sources;
    bool proven = false;
    int shapeSet = -1;
};

// The whole text must be used up: "5x" stops at the "x" and fails. Empty text needs its own test,
// because strtod then leaves end on the terminator, which looks like success.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Returns "" or the message naming the option and value that are wrong.
std::string ParseArgs(int argc, char** argv, GenerateArgs& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // Flags are handled before the check for a value, so one may stand last on the line. The
        // chain below picks the bool to set and its last branch takes whatever was not named, so a
        // flag added only to this test would switch on isChangeChecker.
        if (opt == "--full-level" || opt == "--change-checker" || opt == "--proven" || opt == "--fixed-z") {
            (opt == "--full-level" ? a.settings.isFullLevel
             : opt == "--proven"   ? a.proven
             : opt == "--fixed-z"  ? a.settings.fixedZ
                                   : a.settings.isChangeChecker) = true;
            continue;
        }
        if (i + 1 >= argc) return opt + " needs a value";
        const std::string value = argv[++i];
        // Built like the flags: the last branch is a.sources, so a new text option needs its own
        // branch as well as a place in this test. Text values skip the number parsing below.
        if (opt == "--out" || opt == "--export" || opt == "--assets" || opt == "--sources") {
            (opt == "--out"      ? a.out
             : opt == "--export" ? a.exportFile
             : opt == "--assets" ? a.assets
                                 : a.sources) = value;
            continue;
        }
        double v = 0;
        if (!ParseNumber(value, v)) return opt + ": not a number: " + value;
        // False for fractions: with "--levels 2.5" the cast gives 2, which differs from 2.5, so no
        // whole-number branch matches and the final else reports the option. An unknown option
        // with a numeric value ends there too.
        const bool whole = v == double(long(v));
        if (opt == "--levels" && whole && v >= 1)
            a.settings.numLevelSpawn = int(v);
        else if (opt == "--start" && whole)
            a.settings.indexStart = int(v);
        else if (opt == "--seed" && whole && v >= 0)
            a.settings.seed = uint32_t(v);
        else if (opt == "--shape-set" && whole && v >= 0)
            a.shapeSet = int(v);
        else if (opt == "--jobs" && whole && v >= 1)
            a.jobs = int(v);
        else if (opt == "--settle-time" && v > 0)
            a.settings.timeSpawnBall = float(v);
        else if (opt == "--check-time" && v >= 0)
            a.settings.checkTimeCorou = float(v);
        else
            return "unknown option or value out of range: " + opt + " " + value;
    }
    return "";
}

std::string WriteOut(const std::filesystem::path& dir, const std::vector<GeneratedLevel>& levels) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();
    std::string configs = "[\n", witnesses = "[\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        // JSON allows no trailing comma, so the last entry gets just the line break: three levels
        // are joined by two commas.
        const char* sep = i + 1 < levels.size() ? ",\n" : "\n";
        configs += "  " + LevelConfig::Fields().ToJson(levels[i].config).dump() + sep;
        const nlohmann::json w = {{"name", levels[i].name},
                                  {"seed", levels[i].seed},
                                  {"drops", levels[i].drops},
                                  {"proven", levels[i].proven}};
        witnesses += "  " + w.dump() + sep;
    }
    std::ofstream(dir / "levels.json") << configs << "]\n";
    std::ofstream(dir / "witnesses.json") << witnesses << "]\n";
    return "";
}

// Returns exactly one entry per requested level, in counter order, whether or not its worker
// answered.
std::vector<GeneratedLevel> Generate(const GameContent& content, const ListDataSpawnLevel& sources,
                                     const GenerateArgs& a, GenerateProgress& progress) {
    std::vector<TemplateRef> shapes;
    // The index is not checked here; RunGenerate has to refuse a set beyond the list before
    // calling.
    if (a.shapeSet >= 0) shapes = content.config->sizeBallConfig.pakageBalls[size_t(a.shapeSet)].listBall;
    const GeneratorWorld world(sources, a.settings, content.config->physicsSolver, shapes);
    // Job i makes the level with counter indexStart + i, so with --start 5 job 2 makes level 7.
    // The first callback returns text, not an object, and the second feeds readable answers to the
    // progress display.
    const auto answers = WorkerPool::Map(
        size_t(a.settings.numLevelSpawn), a.jobs,
        [&](size_t i) {
            GeneratedLevel level = world.Make(a.settings.indexStart + int(i));
            return (a.proven ? world.Prove(std::move(level)) : level).ToJson().dump();
        },
        [&](size_t, const std::string& answer) {
            if (auto level = GeneratedLevel::FromJson(nlohmann::json::parse(answer, nullptr, false)))
                progress.LevelDone(*level);
        });
    std::vector<GeneratedLevel> levels;
    for (size_t i = 0; i < answers.size(); ++i) {
        // Parsing runs with exceptions off, so a broken or empty answer becomes a discarded value
        // and then a missing level, and does not end the run.
        auto level = GeneratedLevel::FromJson(nlohmann::json::parse(answers[i], nullptr, false));
        if (!level) {
            level = GeneratedLevel{};
            level->counter = a.settings.indexStart + int(i);
            level->error = "its worker stopped without an answer";
        }
        levels.push_back(*level);
    }
    return levels;
}

}  // namespace

// Exit codes tell the stages apart: EXIT_NO_GAME when the content or sources cannot be used,
// EXIT_USAGE for a shape set out of range, and EXIT_FAILED when writing or a level failed.
int RunGenerate(int argc, char** argv) {
    GenerateArgs a;
    // The callback fills a by reference while StartMakerCommand runs, so a is ready once it
    // returns. An exit of 0 or more means the command is already over.
    const MakerStart start = StartMakerCommand("generate", USAGE, argc, argv, [&](std::string& assets) {
        const std::string error = ParseArgs(argc, argv, a);
        assets = a.assets;
        return error;
    });
    if (start.exit >= 0) return start.exit;
    GameContent content;
    if (auto loadError = content.Load(start.assets)) {
        std::cerr << "plumbix generate: " << loadError->what() << '\n';
        return EXIT_NO_GAME;
    }
    const AssetNames names = content.templates.Names();
    // Made absolute because the loader takes directory and file name apart: a bare "own.json" has
    // an empty parent path.
    const std::filesystem::path sourcesFile =
        a.sources.empty() ? content.configDir / "spawn_levels.json" : std::filesystem::absolute(a.sources);
    const ConfigLoad<ListDataSpawnLevel> sources =
        ConfigLoader(sourcesFile.parent_path(), &names)
            .Load<ListDataSpawnLevel>(sourcesFile.filename().string());
    if (!sources) {
        std::cerr << "plumbix generate: " << sources.error->what() << '\n';
        return EXIT_NO_GAME;
    }
    if (sources.record->listDataSpawnLevel.empty()) {
        std::cerr << "plumbix generate: " << sourcesFile.filename().string()
                  << ": listDataSpawnLevel: no sources to generate from\n";
        return EXIT_NO_GAME;
    }
    // The number of sets is known only after the content is loaded, so ParseArgs cannot test it.
    // With 4 sets, 0 to 3 pass and 4 is refused, which keeps the index in Generate within range.
    const size_t shapeSets = content.config->sizeBallConfig.pakageBalls.size();
    if (a.shapeSet >= 0 && size_t(a.shapeSet) >= shapeSets) {
        std::cerr << "plumbix generate: --shape-set " << a.shapeSet << ": size_ball.json has shape sets 0 to "
                  << int(shapeSets) - 1 << '\n';
        return EXIT_USAGE;
    }
    GenerateProgress progress(a.settings.numLevelSpawn, a.jobs, isatty(STDOUT_FILENO) != 0);
    const std::vector<GeneratedLevel> levels = Generate(content, *sources.record, a, progress);
    progress.Finish();
    ExportLevel exporter;
    exporter.indexStart = a.settings.indexStart;
    for (const GeneratedLevel& level : levels) exporter.levels.push_back(level.config);
    // The first write error is kept: if the export fails, the JSON files are not attempted.
    std::string writeError = exporter.Export(a.exportFile);
    if (writeError.empty() && !a.out.empty()) writeError = WriteOut(a.out, levels);
    // Done before the error test so that both ways out leave the scenes cleared.
    engine::SceneManager::ResetAll();
    if (!writeError.empty()) {
        std::cerr << "plumbix generate: " << writeError << '\n';
        return EXIT_FAILED;
    }
    // Failed levels do not stop the files from being written; they show only in the exit code and
    // the progress output.
    return progress.failed() == 0 ? EXIT_OK : EXIT_FAILED;
}

}  // namespace app
