/*
 * Turns the command line into an AppOptions and refuses combinations that do not make one run.
 * ParseOptions binds each option to a field of the struct through CLI11, parses, then checks what
 * spans options: settings, data dir, size, replay, and last the choice of run. The first check
 * that fails prints to stderr and gives 2; help and version give 0; -1 lets the run start. Fields
 * may be partly filled when another code comes back, so they count only after -1.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "app/ConfigCheck.h"
#include "app/ScenarioRunner.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/time/Application.h"
#include "game/profile/PlayerSecret.h"

namespace app {

// Cuts at the first 'x' and reads both halves the same way: "540x960x2" fails because its second
// half, "960x2", is not used up. width may be overwritten even when the result is false.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars skips no blanks and takes no plus sign, and the end test refuses trailing
        // text, so " 540" and "540p" both fail.
        return ec == std::errc{} && end == s.data() + s.size() && out >= 16 && out <= 8192;
    };
    const std::string_view all(text);
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

namespace {

// A replay brings its own seed, settings and start; a recording needs a run that plays.
int CheckReplayOptions(const CLI::App& cli, const AppOptions& o) {
    // Tested ahead of the early return below, because it concerns runs without a replay.
    if (!o.record.empty() && !o.screenshot.empty()) {
        std::cerr << "--record records a window, --autoplay or --script run, not a screenshot\n";
        return 2;
    }
    if (o.replay.empty()) return -1;
    // Asks whether the option was typed, not what it holds: --seed 1 equals the default and would
    // pass unnoticed by value.
    for (const char* taken : {"--autoplay", "--script", "--screenshot", "--record", "--seed", "--level"}) {
        if (cli.count(taken) == 0) continue;
        std::cerr << "--replay plays the recorded run as it was: " << taken << " does not go with it\n";
        return 2;
    }
    // Only the secrets a recording leaves out may be given again.
    for (const std::string& kv : o.config) {
        // ParseOptions has already made sure that each entry holds an '='.
        const std::string key = kv.substr(0, kv.find('='));
        if (ReplayRecorder::IsSecretSetting(key)) continue;
        std::cerr << "--replay brings the recorded settings: --config " << key
                  << " does not go with it (only keys, salts and passwords the recording left out)\n";
        return 2;
    }
    if (!o.headless) {
        std::cerr << "--replay plays headless: add --headless\n";
        return 2;
    }
    return -1;
}

}  // namespace

int ParseOptions(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"Plumbix: drop the balls, keep them under the line."};
    cli.set_version_flag("--version",
                         engine::Application::productName() + " " + engine::Application::version());
    cli.add_flag("--headless", o.headless, "run without a window");
    cli.add_option("--autoplay", o.autoplay, "let the bot play N levels")->check(CLI::NonNegativeNumber);
    cli.add_option("--script", o.script, "run a scenario file (with --screenshot: the scene to picture)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot,
                   "render one frame of the game to this PNG and exit (no display needed)");
    // CLI11 checks typed values only, so level stays 0 when the option is absent, though a typed 0
    // is refused.
    cli.add_option("--level", o.level, "level to start at (for --screenshot: the level shown)")
        ->check(CLI::Range(1, PlayerSecret::MAX_LEVEL));
    cli.add_option("--after", o.after, "seconds of game time the bot plays before the screenshot")
        ->check(CLI::Range(0.0, ScenarioRunner::MAX_WAIT));
    cli.add_option("--size", o.size, "window size WxH");
    cli.add_option("--data-dir", o.dataDir, "where the profile, logs and notifications live");
    cli.add_option("--assets", o.assets, "the assets folder");
    cli.add_option("--seed", o.seed, "seed of all randomness");
    cli.add_option("--config", o.config, "a setting KEY=VALUE (repeatable)");
    cli.add_option("--record", o.record, "write a replay of this run (window, --autoplay or --script)");
    cli.add_option("--replay", o.replay, "play a replay back headless on a fresh data dir")
        ->check(CLI::ExistingFile);
    cli.add_option("--dump", o.dump, "write the state JSON here at the end of the run");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);  // prints the message (or the help or version)
        return code == 0 ? 0 : 2;      // a wrong command line is a usage error like the checks below
    }
    for (const std::string& kv : o.config) {
        const size_t eq = kv.find('=');
        // The npos test must come first: it also catches an empty entry, on which front() is
        // undefined. Cutting at the first '=' lets the value hold more of them: A=b=c gives A and
        // b=c.
        if (eq == std::string::npos || kv.front() == '=') {
            std::cerr << "--config expects KEY=VALUE, got '" << kv << "'\n";
            return 2;
        }
        if (auto error = CheckConfigSetting(kv.substr(0, eq), kv.substr(eq + 1))) {
            std::cerr << *error << '\n';
            return 2;
        }
    }
    // dataDir is empty when the option is absent too; the count tells the two apart.
    if (cli.count("--data-dir") > 0 && o.dataDir.empty()) {
        std::cerr << "--data-dir needs a folder, got an empty name\n";
        return 2;
    }
    if (!ParseSize(o.size, o.width, o.height)) {
        std::cerr << "--size expects WIDTHxHEIGHT (16 to 8192 each), got '" << o.size << "'\n";
        return 2;
    }
    if (int code = CheckReplayOptions(cli, o); code >= 0) return code;
    // A typed --autoplay 0 passes the parser but counts as no autoplay here.
    if (o.headless && o.autoplay == 0 && o.script.empty() && o.replay.empty()) {
        std::cerr << "--headless needs --autoplay N, --script FILE or --replay FILE\n";
        return 2;
    }
    if (o.autoplay > 0 && !o.script.empty()) {
        std::cerr << "--autoplay and --script are two different runs; give one\n";
        return 2;
    }
    // With --screenshot neither needs --headless, since one frame is rendered without a display.
    if ((o.autoplay > 0 || !o.script.empty()) && !o.headless && o.screenshot.empty()) {
        std::cerr << "--autoplay and --script run headless: add --headless\n";
        return 2;
    }
    return -1;
}

}  // namespace app
