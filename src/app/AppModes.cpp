#include "app/AppModes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/AutoplayBot.h"
#include "app/GameHost.h"
#include "app/GameInstance.h"
#include "app/LiveSession.h"
#include "app/ScenarioRunner.h"
#include "app/ScratchDataDir.h"
#include "app/SupportActions.h"
#include "app/replay/RecordedRun.h"
#include "app/replay/RecordingSession.h"
#include "engine/platform/DataDir.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/sdk/AdBehaviour.h"
#include "engine/time/Application.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"

namespace app {
namespace {

GameHost::Options HostFor(const AppOptions& o, bool virtualClock, engine::Backend backend) {
    GameHost::Options h;
    h.virtualClock = virtualClock;
    h.seed = o.seed;
    h.backend = backend;
    h.width = o.width;
    h.height = o.height;
    return h;
}

/// The game as every mode starts it; false (said on stderr) when it does not start.
bool Start(GameInstance& game, const GameHost::Options& host, const AppOptions& o,
           const std::filesystem::path& assets) {
    if (std::optional<std::string> error = game.Start(host, {assets, o.level})) {
        std::cerr << "plumbix: " << *error << '\n';
        return false;
    }
    return true;
}

// The `ads` lines a file opens with steer the stand-ins from the very start, before the
// game asks the advert SDK anything (the consent step's region answer, say); they run again
// as lines, where a bad one fails with its line number.
void PresetAdverts(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        if (line.command != "ads" || line.args.size() != 2) return;
        engine::AdBehaviour check;
        if (check.Set(line.args[0], line.args[1])) return;
        engine::Settings::Set("ads." + line.args[0], line.args[1]);
    }
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

struct Totals {
    int won = 0, lost = 0, unfinished = 0, left = 0;
    int undos = 0, shakes = 0, restarts = 0, skips = 0, helped = 0;
    int bossWon = 0, bossLost = 0;
    double simulated = 0;
};

void PrintSummary(const Totals& t, int levels, double realSeconds) {
    const double speed = realSeconds > 0 ? t.simulated / realSeconds : 0;
    std::printf(
        "autoplay: %d of %d levels ended (%d won, %d lost, %d unfinished); %.1f s simulated in %.2f s real "
        "(%.0fx, %.0f simulated fps)\n",
        t.won + t.lost, levels, t.won, t.lost, t.unfinished, t.simulated, realSeconds, speed, speed * 60);
    std::printf("autoplay: helps used in %d level(s): %d undo, %d shake, %d restart, %d skip\n", t.helped,
                t.undos, t.shakes, t.restarts, t.skips);
    std::printf("autoplay: boss levels %d won, %d lost\n", t.bossWon, t.bossLost);
    if (t.left > 0) std::printf("autoplay: %d level(s) skipped or restarted\n", t.left);
}

}  // namespace

int RunWindow(const AppOptions& o, const std::filesystem::path& assets) {
    if (!HasDisplay()) {
        std::cerr
            << "plumbix: no display (DISPLAY and WAYLAND_DISPLAY are unset); try --headless --autoplay 5 or "
               "--screenshot OUT.png\n";
        return EXIT_NO_GAME;
    }
    GameInstance game(engine::Settings::All());
    // A recorded window runs on a clock that the recording can set again: real time, frame by frame.
    GameHost::Options window = HostFor(o, !o.record.empty(), engine::Backend::GL);
    if (window.virtualClock) window.wallStart = std::chrono::system_clock::now();
    std::unique_ptr<ReplayRecorder> recorder = StartRecording(o, "window", window);
    if (!o.record.empty() && !recorder) return EXIT_USAGE;
    if (std::optional<std::string> error = game.Start(window, {assets, o.level})) {
        const bool window = game.started() && game.host().backend() == engine::Backend::GL;
        std::cerr << "plumbix: " << (window ? *error : "cannot open the window: " + game.host().renderError())
                  << '\n';
        return EXIT_NO_GAME;
    }
    // Closing the window sends the quit notice (the profile is saved) and asks to stop.
    auto* live = dynamic_cast<LiveSession*>(&game.session());
    RealStep step;
    while (!engine::Application::QuitRequested()) {
        if (recorder && live)
            live->Frame(step.Next());
        else
            game.session().Frame();
    }
    return EndRun(o, game.session(), recorder.get(), EXIT_OK);
}

int RunAutoplay(const AppOptions& o, const std::filesystem::path& assets) {
    GameHost::Options options = HostFor(o, true, engine::Backend::Null);
    options.devGui = false;
    GameInstance game(engine::Settings::All());
    std::unique_ptr<ReplayRecorder> recorder = StartRecording(o, "autoplay", options);
    if (!o.record.empty() && !recorder) return EXIT_USAGE;
    if (!Start(game, options, o, assets)) return EXIT_NO_GAME;
    std::printf("autoplay: %d level(s), seed %u, data dir %s, assets %s\n", o.autoplay, o.seed,
                engine::DataDir().c_str(), assets.c_str());
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    // A soak run's restless player: support actions at random after drops.
    SupportActions support(game.session(), engine::Settings::GetFloat(SUPPORT_CHANCE_SETTING, 0), o.seed);
    AutoplayBot::Options play;
    if (engine::Settings::Has(SUPPORT_CHANCE_SETTING)) play.support = &support;
    AutoplayBot bot(game.session(), play);
    std::printf("%s\n", AutoplayBot::Header().c_str());
    Totals totals;
    for (int i = 0; i < o.autoplay && !engine::Application::QuitRequested(); ++i) {
        const LevelOutcome outcome = bot.PlayLevel();
        std::printf("%s\n", AutoplayBot::Describe(outcome).c_str());
        std::fflush(stdout);
        totals.simulated += outcome.simulatedSeconds;
        totals.undos += outcome.undos;
        totals.shakes += outcome.shakes;
        totals.restarts += outcome.restarts;
        totals.skips += outcome.skips;
        totals.helped += outcome.undos + outcome.shakes + outcome.restarts + outcome.skips > 0 ? 1 : 0;
        const bool isBoss = outcome.boss != "None";
        if (outcome.result == "won") {
            ++totals.won;
            totals.bossWon += isBoss ? 1 : 0;
        } else if (outcome.result == "lost") {
            ++totals.lost;
            totals.bossLost += isBoss ? 1 : 0;
        } else if (AutoplayBot::Ended(outcome)) {
            ++totals.left;  // skipped or restarted
        } else {
            ++totals.unfinished;
            break;  // the game cannot go on to another level
        }
    }
    if (play.support) std::printf("autoplay: %d support actions\n", support.done());
    // As a player closing the game: the profile and the service data are saved.
    engine::Application::NotifyQuit();
    PrintSummary(totals, o.autoplay,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return EndRun(o, game.session(), recorder.get(),
                  totals.won + totals.lost + totals.left == o.autoplay ? EXIT_OK : EXIT_FAILED);
}

int RunScript(const AppOptions& o, const std::filesystem::path& assets) {
    // A malformed file fails before the game starts.
    const std::optional<std::vector<ScriptLine>> lines = LoadScenario(o.script, std::cerr);
    if (!lines) return EXIT_USAGE;
    PresetAdverts(*lines);
    GameInstance game(engine::Settings::All());
    const GameHost::Options host = HostFor(o, true, engine::Backend::Null);
    std::unique_ptr<ReplayRecorder> recorder = StartRecording(o, "scenario", host);
    if (!o.record.empty() && !recorder) return EXIT_USAGE;
    if (!Start(game, host, o, assets)) return EXIT_NO_GAME;
    std::optional<RecordingSession> recording;
    if (recorder) recording.emplace(game.session(), *recorder);
    GameSession& session = recording ? static_cast<GameSession&>(*recording) : game.session();
    const int code = RunScenario(session, *lines, o.script, std::cout, std::cerr);
    return EndRun(o, session, recorder.get(), code);
}

int RunScreenshot(const AppOptions& o, const std::filesystem::path& assets) {
    // A scenario, when given, sets the scene up instead of the bot; a malformed one fails first.
    std::optional<std::vector<ScriptLine>> lines;
    if (!o.script.empty() && !(lines = LoadScenario(o.script, std::cerr))) return EXIT_USAGE;
    // Only looking: the game runs on a copy of the data dir, so the profile stays as it was. The
    // copy outlives the game, whose quit still writes its reminders there.
    ScratchDataDir scratch(engine::DataDir());
    if (!scratch.error().empty()) {
        std::cerr << "plumbix: " << scratch.error() << '\n';
        return EXIT_FAILED;
    }
    GameInstance game(engine::Settings::All());
    // The seconds before the picture play headless (software GL would draw every frame).
    if (lines) PresetAdverts(*lines);
    GameHost::Options options = HostFor(o, true, engine::Backend::Null);
    options.devGui = false;
    if (!Start(game, options, o, assets)) return EXIT_NO_GAME;
    if (lines) {
        if (RunScenario(game.session(), *lines, o.script, std::cout, std::cerr) != 0) return EXIT_FAILED;
    } else {
        AutoplayBot(game.session()).PlayFor(o.after);
    }
    std::string error;
    if (!game.host().StartDrawing(&error)) {
        std::cerr << "plumbix: cannot render: " << error << '\n';
        return EXIT_NO_GAME;
    }
    game.session().Frame();  // the frame the picture is taken of
    // Said at once: the start-up benchmark times the first frame by this line.
    std::printf("first frame shown\n");
    std::fflush(stdout);
    if (!engine::Renderer::Screenshot(o.screenshot, &error)) {
        std::cerr << "plumbix: screenshot " << o.screenshot << ": " << error << '\n';
        return EXIT_FAILED;
    }
    // The picture is the window's, bars included.
    const engine::Window* window = engine::Renderer::window();
    std::printf("screenshot: %s (%dx%d, %.1f s of game time)\n",
                std::filesystem::absolute(o.screenshot).c_str(),
                window ? window->drawableWidth() : engine::Renderer::screenWidth(),
                window ? window->drawableHeight() : engine::Renderer::screenHeight(), engine::Time::time());
    return EXIT_OK;
}

}  // namespace app
