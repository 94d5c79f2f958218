#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/time/Application.h"

namespace app {

int ParseOptions(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"Plumbix: drop the balls, keep them under the line."};
    cli.set_version_flag("--version", engine::Application::productName() + " " + engine::Application::version());
    cli.add_flag("--headless", o.headless, "run without a window");
    cli.add_option("--autoplay", o.autoplay, "let the bot play N levels")->check(CLI::NonNegativeNumber);
    cli.add_option("--script", o.script, "run a scenario file")->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "render one frame to this PNG and exit");
    cli.add_option("--level", o.level, "level to show for --screenshot")->check(CLI::PositiveNumber);
    cli.add_option("--after", o.after, "seconds of game time before the screenshot")->check(CLI::NonNegativeNumber);
    cli.add_option("--size", o.size, "window size WxH");
    cli.add_option("--data-dir", o.dataDir, "where the profile, logs and notifications live");
    cli.add_option("--assets", o.assets, "the assets folder");
    cli.add_option("--seed", o.seed, "seed of all randomness");
    cli.add_option("--config", o.config, "a setting KEY=VALUE (repeatable)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    for (const std::string& kv : o.config) {
        if (kv.find('=') == std::string::npos || kv.front() == '=') {
            std::cerr << "--config expects KEY=VALUE, got '" << kv << "'\n";
            return 2;
        }
    }
    return -1;
}

}  // namespace app
