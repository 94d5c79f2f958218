#pragma once
#include <functional>
#include <string>

#include "engine/render/FrameRecord.h"
#include "engine/render/RenderContext.h"

namespace engine {

class FrameLoop;
class Window;

enum class Backend {
    Null,  ///< no SDL, no GL: records what would be drawn (headless runs, tests)
    GL,    ///< SDL2 window (or the offscreen driver) with OpenGL 3.3 core
};

struct RendererOptions {
    int width = 540;
    int height = 960;
    std::string title = "Plumbix";
    /// Multisampling, clamped to what the driver offers; 0 or 1: none, the balls then smooth
    /// their own edges. Software GL pays for every sample (clear, shading, resolve).
    int msaaSamples = 0;
    bool resizable = true;
    bool fullscreen = false;
    bool hidden = false;
    bool vsync = true;
    /// SDL video driver ("x11", "wayland", "offscreen"); empty: offscreen when neither
    /// DISPLAY nor WAYLAND_DISPLAY is set, else SDL's choice.
    std::string videoDriver;
    /// Texels along each side of the shadow map (256..4096). Its cost on software GL grows
    /// with the texels whenever the casters move.
    int shadowMapSize = 512;
    /// Leaves out the balls that nearer balls hide wholly (in view and from the light);
    /// the picture is the same either way.
    bool hideOccludedBalls = true;
    /// Leaves unshaded what a later camera's balls paint over whatever it holds (their
    /// cores, from a camera that clears the depth); the picture is the same either way.
    bool spareCoveredPixels = true;
    /// The picture's width over its height, kept in any window with bars round it (a
    /// portrait game in a landscape window); 0 fills the window.
    float contentAspect = 0.f;
};

struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    int balls = 0;
    int ballsHidden = 0;    ///< of `balls`, those left out because nearer balls hide them
    int castersHidden = 0;  ///< balls left out of the shadow map, hidden from the light
    int coveredRects = 0;   ///< rectangles a later camera's balls cover, left unshaded before
    int triangles = 0;
};

/// The rendering entry: draws every enabled camera in depth order into the renderer's own
/// framebuffer, then the overlays, then the debug lines, and shows the frame.
/// On GL, what did not change since the frame before is kept rather than drawn again: the
/// shadow map while its casters and light hold still, a picture of the first camera's
/// opaque meshes while they, the view and the lights do, and the whole opaque picture
/// (balls and shadows in) while the balls do too. Balls that nearer balls hide wholly are
/// left out, in view and in the shadow map, and what a later camera's balls cover is not
/// shaded by the cameras before it. Every frame still looks like one drawn from
/// scratch.
class Renderer {
  public:
    static bool Init(Backend backend, const RendererOptions& options = {}, std::string* error = nullptr);
    /// Closes the backend and forgets the overlays and the installed loop.
    static void Shutdown();
    static bool initialized();
    static Backend backend();

    /// Adds the render work to FramePhase::Render (once).
    static void Install(FrameLoop& loop);
    /// One frame: cameras, overlays, debug lines, present.
    static void RenderFrame();
    /// The window's pending events (input, focus, size, close), at the start of a frame.
    static void PollEvents();

    /// Overlays run after the cameras, lowest order first (equal orders: first added first).
    static int AddOverlay(int order, std::function<void(RenderContext&)> draw);
    static void RemoveOverlay(int id);

    /// Writes the last frame (resolved) to a PNG. False with `error` set on failure.
    static bool Screenshot(const std::string& path, std::string* error = nullptr);
    /// Waits until the GPU has finished the frame (benchmarks).
    static void Finish();

    /// The size the cameras draw at: the window's drawable, or the null backend's size.
    static int screenWidth();
    static int screenHeight();
    /// Null backend (and before Init): the pretend screen size.
    static void SetScreenSize(int width, int height);

    /// What the null backend drew last frame.
    static const FrameRecord& lastFrame();
    static const FrameStats& stats();
    /// The GL backend's window; null otherwise.
    static Window* window();
};

}  // namespace engine
