// The renderer alone: a glass tube of balls on a table under a slowly circling light.
// `sample_render --screenshot out.png` writes one frame and exits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "render/RenderDemo.h"

namespace {

/// Turns the key light slowly around the tube so the shadows sweep the table.
class OrbitLight final : public engine::Behaviour {
  public:
    void Update() override {
        // Computed from the total time, not added up per frame, so the frame rate does not change
        // the path. It starts at the -35 degrees that Build gives the key light, so nothing jumps,
        // and a full turn takes 30 seconds.
        const float yaw = -35.f + engine::Time::time() * 12.f;
        transform().SetRotation(engine::math::Euler({52, yaw, 0}));
    }
};

struct Args {
    std::string screenshot;
    int balls = 60;
    int frames = 3;
    // Negative because 0 is a value the user may ask for; main passes on only what was set.
    int msaa = -1;  ///< -1: the renderer's default
    int shadowSize = -1;
    bool still = false;  ///< the light stays put (pictures to compare)
};

// An option that lacks its value falls through to the usage message, like an unknown one. Text
// that is not a number reads as 0 and is then raised to the option's minimum, so `--balls x` gives
// one ball.
bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--screenshot" && i + 1 < argc)
            a.screenshot = argv[++i];
        else if (s == "--balls" && i + 1 < argc)
            a.balls = std::max(1, std::atoi(argv[++i]));
        else if (s == "--msaa" && i + 1 < argc)
            a.msaa = std::max(0, std::atoi(argv[++i]));
        else if (s == "--shadow-size" && i + 1 < argc)
            a.shadowSize = std::max(1, std::atoi(argv[++i]));
        else if (s == "--still")
            a.still = true;
        else {
            std::cerr << "usage: sample_render [--screenshot out.png] [--balls N] [--msaa SAMPLES] "
                         "[--shadow-size TEXELS] [--still]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before the host so that it is destroyed after it.
    engine::Context context;  // the sample's game
    engine::ContextScope scope(context);
    Args args;
    if (!Parse(argc, argv, args)) return 2;
    engine::Host host({});
    engine::RendererOptions ro;
    ro.hidden = !args.screenshot.empty();
    if (args.msaa >= 0) ro.msaaSamples = args.msaa;
    if (args.shadowSize > 0) ro.shadowMapSize = args.shadowSize;
    std::string error;
    // Comes before Install and Build, so a failed start exits with code 1 before any scene is
    // made.
    if (!engine::Renderer::Init(engine::Backend::GL, ro, &error)) {
        std::cerr << "sample_render: " << error << "\n";
        return 1;
    }
    engine::Renderer::Install(host.loop());
    engine::RenderDemo::Options o;
    o.balls = args.balls;
    auto demo = engine::RenderDemo::Build(o);
    // The light's angle depends on time, so pictures meant for comparison leave this component
    // out.
    if (!args.still) demo.keyLight->AddComponent<OrbitLight>();

    if (!args.screenshot.empty()) {
        for (int i = 0; i < args.frames; ++i) host.Frame();
        const bool ok = engine::Renderer::Screenshot(args.screenshot, &error);
        if (!ok) std::cerr << "sample_render: " << error << "\n";
        // Shut down by hand on both ways out, while the host and the context still exist; their
        // destructors run only after the return.
        engine::Renderer::Shutdown();
        return ok ? 0 : 1;
    }
    while (!engine::Application::QuitRequested()) host.Frame();
    engine::Renderer::Shutdown();
    return 0;
}
