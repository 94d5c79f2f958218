#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ContentRect.h"
#include "engine/render/ControllerRumble.h"

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Plumbix";
    bool resizable = true;
    bool fullscreen = false;
    bool hidden = false;
    bool vsync = true;
    std::string videoDriver;    ///< empty: offscreen without DISPLAY/WAYLAND_DISPLAY, else SDL's choice
    float contentAspect = 0.f;  ///< the picture's width over height, kept with bars; 0 fills
};

/// An SDL2 window with an OpenGL 3.3 core context (GLX or EGL, loaded through libepoxy).
/// Turns the window's events into Input and Application notices, and holds the target
/// frame rate itself since vsync may be missing (Xvfb, offscreen).
class Window {
  public:
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
    /// Whether `name` names a key as the window reports them ("space", "escape", "f11", "a").
    static bool IsKeyName(const std::string& name);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size in pixels of the picture drawn (the drawable less any bars).
    int width() const { return m_content.width; }
    int height() const { return m_content.height; }
    /// Where the picture sits in the drawable.
    const ContentRect& content() const { return m_content; }
    int drawableWidth() const { return m_width; }
    int drawableHeight() const { return m_height; }
    const std::string& videoDriver() const { return m_driver; }
    bool fullscreen() const { return m_fullscreen; }
    void SetFullscreen(bool on);
    /// Asks for a new window size (the drawable follows when the system agrees).
    void SetSize(int width, int height);
    bool vsyncActive() const { return m_vsync; }

    /// Handles every pending event (input, focus, size, close).
    void PollEvents();
    /// Shows the back buffer, then waits out the rest of the frame for the target rate.
    void Present();

    /// For the developer GUI's backend: the SDL_Window* and the SDL_GLContext.
    void* nativeWindow() const { return m_window; }
    void* glContext() const { return m_context; }
    /// Sees every SDL_Event (as `const SDL_Event*`) before the window handles it; returning
    /// true keeps it from the game's input.
    int AddEventListener(std::function<bool(const void* sdlEvent)> listener);
    void RemoveEventListener(int id);

  private:
    Window() = default;
    bool Open(const WindowOptions& options, std::string* error);
    void HandleEvent(const void* event);
    void RefreshSize();
    void LimitFrameRate();

    struct Listener {
        int id;
        std::function<bool(const void*)> fn;
    };
    void* m_window = nullptr;
    void* m_context = nullptr;
    std::string m_driver;
    int m_width = 0, m_height = 0;
    ContentRect m_content;
    float m_contentAspect = 0.f;
    bool m_fullscreen = false;
    bool m_vsync = false;
    bool m_pointerDown = false;
    long long m_activeFinger = -1;
    std::vector<Listener> m_listeners;
    std::unique_ptr<ControllerRumble> m_rumble;
    int m_nextListener = 1;
    std::chrono::steady_clock::time_point m_nextFrame{};
};

}  // namespace engine
