// Games in one process each run in their own engine context on their own thread: the same
// seeded scenario ends in the same state as it does alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameInstance.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "services/time/TimeServerModule.h"
#include "services/time/UserLocationIP.h"
#include "unit/engine/platform/TempDir.h"

namespace {

// Drops from two buttons, a tap, an undo press; the dump holds balls, buttons, UI and events.
constexpr const char* SCENARIO = R"(
wait 0.5
hold 0 2.5
hold 1 1.5
wait 4
tap-ball 0
wait 1
dump
)";

struct Played {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// The scenario on a fresh game on the calling thread, as `plumbix --headless --script` runs it.
Played PlayScenario(const std::filesystem::path& dataDir) {
    app::AppOptions options;
    options.headless = true;
    options.seed = 11;
    options.dataDir = dataDir.string();
    const std::filesystem::path assets = std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets";
    std::map<std::string, std::string> settings = app::LaunchSettings(options, assets);
    for (const char* key : {Korvo::TimeServerModule::HOST_SETTING, Korvo::UserLocationIP::HOST_SETTING})
        settings[key] = "http://127.0.0.1:9";  // a closed port: no answer, the same every run
    app::GameInstance game(settings);
    app::GameHost::Options host;
    host.seed = options.seed;
    host.devGui = false;
    Played run;
    if (std::optional<std::string> error = game.Start(host, {assets, 0})) {
        run.err = *error;
        return run;
    }
    std::ostringstream out, err;
    run.exitCode = app::RunScenario(game.session(), app::ParseScript(SCENARIO), "threads", out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(ThreadedGames, TwoGamesOnTwoThreadsEndAsOneGameAlone) {
    plumbix::test::TempDir alone, first, second;
    const Played single = PlayScenario(alone.Path());
    ASSERT_EQ(single.exitCode, 0) << single.err;
    ASSERT_NE(single.out.find("\"isInTube\": true"), std::string::npos)
        << "balls lie in the tube: " << single.out;

    Played a, b;
    std::thread ta([&] { a = PlayScenario(first.Path()); });
    std::thread tb([&] { b = PlayScenario(second.Path()); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(a.out, single.out);
    EXPECT_EQ(b.out, single.out);
}

}  // namespace
