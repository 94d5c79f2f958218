#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class FrameLoop;
class RenderContext;

/// The developer GUI: Dear ImGui drawn over everything (after the UI) through the
/// renderer's overlay, fed from Input (window, offscreen, headless and injected input
/// alike). Presses over a GUI window are taken before the game's UI sees them. Without a
/// renderer the frames are still built, so developer-menu logic runs headless; the font
/// atlas is an engine texture, so no GL is needed for that.
class DevGui {
  public:
    /// Creates the context and the font atlas (DejaVu Sans, rendered by FreeType).
    /// Calling it again is harmless.
    static bool Init(std::string* error = nullptr);
    static void Shutdown();
    static bool initialized();

    /// Each frame: a GUI frame drawn last by the renderer's overlay when a renderer is
    /// initialised (call after Renderer::Init), else built alone at the end of the frame;
    /// and the EventSystem asks WantsPointer at each press.
    static void Install(FrameLoop& loop);
    static constexpr int OVERLAY_ORDER = 1000;

    /// Runs inside every GUI frame, in the order added (ImGui calls); returns an id.
    static int AddWindow(std::function<void()> draw);
    static void RemoveWindow(int id);

    /// One GUI frame now: input, NewFrame, the windows, Render.
    static void BuildFrame();
    /// The last built frame through the overlay API.
    static void Draw(RenderContext& context);
    /// Whether a press at this screen point (pixels, origin bottom-left) is the GUI's: over
    /// one of its windows, or while it holds the pointer.
    static bool WantsPointer(Vector2 screen);
    /// Whether a window of it takes the keys (a focused window or a text being typed).
    static bool WantsKeyboard();

    /// Pixel size of the GUI font; by default screen width / 27, at least 13.
    static float fontSize();
    /// Rebuilds the font atlas at a new size (between frames).
    static void SetFontSize(float pixels);
    static const TexturePtr& fontTexture();
    static int framesBuilt();
};

}  // namespace engine
