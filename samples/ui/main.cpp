// The UI toolkit's gallery: every widget on one portrait screen.
//   sample_ui [--devgui] [--size WxH] [--screenshot out.png]
#include <cstdio>
#include <iostream>
#include <string>

#include "Gallery.h"
#include "GalleryHost.h"
#include "engine/context/Context.h"

namespace {

struct Args {
    std::string screenshot;
    bool devGui = false;
    int width = 540, height = 960;
};

// Writes over the defaults in `a`, so an option that is not given keeps its value. An unknown
// option, or one whose value is missing or malformed, falls through to the usage text.
bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--screenshot" && i + 1 < argc) {
            a.screenshot = argv[++i];
        } else if (s == "--devgui") {
            a.devGui = true;
        } else if (s == "--size" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%dx%d", &a.width, &a.height) == 2 && a.width > 0 &&
                   a.height > 0) {
            // The condition only peeks at the next argument, so it is skipped here. `--size
            // 720x1280` gives width 720 and height 1280, while `0x960` fails the positive check.
            ++i;
        } else {
            std::cerr << "usage: sample_ui [--devgui] [--size WxH] [--screenshot out.png]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Context context;  // the sample's game
    // Declared before the host: locals are destroyed in reverse order, so the host shuts down
    // while this context is still alive.
    engine::ContextScope scope(context);
    Args args;
    if (!Parse(argc, argv, args)) return 2;
    gallery::HostOptions ho;
    ho.width = args.width;
    ho.height = args.height;
    ho.hidden = !args.screenshot.empty();
    std::string error;
    gallery::GalleryHost host;
    if (!host.Start(ho, &error)) {
        std::cerr << "sample_ui: " << error << "\n";
        return 1;
    }
    gallery::Options go;
    go.devGui = args.devGui;
    gallery::Build(go);
    if (!args.screenshot.empty()) {
        // Frames must run before the capture, since Build alone draws nothing to the window.
        host.Frames(4);
        const bool ok = host.Screenshot(args.screenshot, &error);
        if (!ok) std::cerr << "sample_ui: " << error << "\n";
        return ok ? 0 : 1;
    }
    host.RunUntilQuit();
    return 0;
}
