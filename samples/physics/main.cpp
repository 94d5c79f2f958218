// A glass tube on a table filling up with balls of four sizes under the real physics.
//
//   sample_physics                                    in a window (space, D, R: see the title)
//   sample_physics --screenshot out.png [--after S]   S seconds on a virtual clock, one frame to a PNG
//   sample_physics --headless [--seconds S]           no window: the pile's state once a second
//   common: [--balls N] [--seed N] [--debug-draw]
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "FillControls.h"
#include "PileReport.h"
#include "TubeFill.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Args {
    enum class Mode { Window, Screenshot, Headless } mode = Mode::Window;
    std::string screenshot;
    double after = 6.0;
    double seconds = 25.0;
    int balls = 150;
    unsigned seed = 1;
    bool debugDraw = false;
};

const char* USAGE =
    "usage: sample_physics [--screenshot OUT.png [--after S] | --headless [--seconds S]]\n"
    "                      [--balls N] [--seed N] [--debug-draw]\n";

/// Reads a number in [lo, hi] (a whole one when `whole`); false with a message naming the
/// option, the range and the text.
bool Number(const std::string& option, const char* text, double lo, double hi, bool whole, double& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(v) || v < lo || v > hi ||
        (whole && v != std::floor(v))) {
        std::fprintf(stderr, "sample_physics: %s wants %s from %.10g to %.10g, got '%s'\n", option.c_str(),
                     whole ? "a whole number" : "a number", lo, hi, text);
        return false;
    }
    out = v;
    return true;
}

const std::string VALUED[] = {"--screenshot", "--after", "--seconds", "--balls", "--seed"};

/// Reads the value of option `s`; false (with a message) when it is missing or bad.
bool Value(const std::string& s, const char* value, Args& a) {
    double n = 0;
    if (s == "--screenshot") {
        a.mode = Args::Mode::Screenshot;
        a.screenshot = value;
        return true;
    }
    if (s == "--after") return Number(s, value, 0.0, 3600.0, false, a.after);
    if (s == "--seconds") return Number(s, value, 0.0, 3600.0, false, a.seconds);
    if (s == "--balls" && Number(s, value, 0.0, 5000.0, true, n)) {
        a.balls = int(n);
        return true;
    }
    if (s == "--seed" && Number(s, value, 0.0, 4294967295.0, true, n)) {
        a.seed = unsigned(n);
        return true;
    }
    return false;
}

bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--headless") {
            a.mode = Args::Mode::Headless;
        } else if (s == "--debug-draw") {
            a.debugDraw = true;
        } else if (std::find(std::begin(VALUED), std::end(VALUED), s) == std::end(VALUED)) {
            std::fprintf(stderr, "sample_physics: unknown option '%s'\n%s", s.c_str(), USAGE);
            return false;
        } else if (i + 1 >= argc) {
            std::fprintf(stderr, "sample_physics: %s needs a value\n%s", s.c_str(), USAGE);
            return false;
        } else if (!Value(s, argv[++i], a)) {
            return false;
        }
    }
    return true;
}

Host::Options HostOptions(const Args& a) {
    Host::Options o;
    o.seed = a.seed;
    o.virtualClock = a.mode != Args::Mode::Window;
    o.backend = a.mode == Args::Mode::Headless ? Backend::Null : Backend::GL;
    o.renderer.hidden = a.mode == Args::Mode::Screenshot;
    o.renderer.title = "Plumbix physics: space pauses the drops, D the debug view, R restarts";
    return o;
}

int Headless(Host& host, const tubefill::TubeFill& fill, const Args& a) {
    std::printf("filling a tube (inner radius %.1f, line at %.1f) with up to %d balls\n",
                double(tubefill::INNER_RADIUS), double(tubefill::LINE_HEIGHT), a.balls);
    const int frames = int(a.seconds * 60.0 + 0.5);
    for (int f = 1; f <= frames; ++f) {
        host.Frame();
        if (f % 60 == 0) tubefill::PrintPile(Time::time(), fill);
    }
    return 0;
}

int Screenshot(Host& host, const tubefill::TubeFill& fill, const Args& a) {
    // Every frame runs as in a window, but only the last one is drawn: software GL would
    // spend most of the run on pictures nobody reads back.
    Application::SetTargetFrameRate(0);  // virtual time: no waiting for the wall clock
    auto* camera = fill.camera->GetComponent<Camera>();
    camera->SetEnabled(false);
    const int frames = std::max(1, int(a.after * 60.0 + 0.5));
    for (int f = 1; f <= frames; ++f) {
        if (f == frames) camera->SetEnabled(true);
        host.Frame();
    }
    std::string error;
    if (!Renderer::Screenshot(a.screenshot, &error)) {
        std::fprintf(stderr, "sample_physics: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Context context;  // the sample's game
    engine::ContextScope scope(context);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // reports show as they happen, piped or not
    Args args;
    if (!Parse(argc, argv, args)) return 2;
    Host host(HostOptions(args));
    if (!host.renderError().empty()) {
        std::fprintf(stderr, "sample_physics: no window: %s\n", host.renderError().c_str());
        return 1;
    }
    Physics::SetDebugDraw(args.debugDraw);
    Physics::SetSolverSettings(SolverSettings::Resting());  // as the game plays
    const tubefill::TubeFill fill = tubefill::TubeFill::Build({args.balls, args.seed});
    switch (args.mode) {
        case Args::Mode::Headless:
            return Headless(host, fill, args);
        case Args::Mode::Screenshot:
            return Screenshot(host, fill, args);
        case Args::Mode::Window:
            break;
    }
    std::printf("%s\n", tubefill::FillControls::Help());
    while (!Application::QuitRequested()) host.Frame();
    return 0;
}
