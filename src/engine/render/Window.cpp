/*
 * Opens an SDL window with an OpenGL context and runs its event, size and frame timing work. Open
 * loads SDL, picks a driver, creates the window and context, and checks them before the first GL
 * call. PollEvents offers each event to the listeners and passes those nobody took to HandleEvent,
 * which translates them for Input and Application. RefreshSize is the one place that updates the
 * drawable size, the picture's rectangle and Input's screen size, so every size change goes
 * through it. Present swaps the buffers and then sleeps to hold the target rate.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/WindowSystemSize.h"
#include "engine/render/internal/gl/GlContextCheck.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

// An explicit request wins, then SDL_VIDEODRIVER, then "offscreen" when neither display variable
// is set. Variables that are set but empty count as unset. An empty result leaves the choice to
// SDL.
std::string ChooseDriver(const std::string& asked) {
    if (!asked.empty()) return asked;
    if (const char* env = std::getenv("SDL_VIDEODRIVER"); env && *env) return env;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return "offscreen";
    return "";
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // SDL names keys like "F11" and "Space"; the rest of the engine sees them in lower case, and
    // the "f11" test in HandleEvent depends on it.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

bool Window::IsKeyName(const std::string& name) {
    // SDL is loaded before the lookup, so a name can be checked without a window. SDL ignores case
    // here, so the lower-case names from KeyName are found.
    return !name.empty() && sdl::Load() && SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    std::unique_ptr<Window> w(new Window());
    // Open stores the window and the context as soon as each exists, so when a later step fails
    // the destructor deletes them.
    if (!w->Open(options, error)) return nullptr;
    return w;
}

bool Window::Open(const WindowOptions& o, std::string* error) {
    if (!sdl::Load(error)) return false;
    const std::string driver = ChooseDriver(o.videoDriver);
    // Set before the video subsystem starts, since SDL picks its driver then. Override priority
    // makes the hint win over the environment variable.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("SDL video (driver \"") + driver + "\"): " + SDL_GetError();
        return false;
    }
    m_driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own framebuffer
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* win = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       o.width, o.height, flags);
    if (!win) {
        if (error) *error = std::string("SDL window on \"") + m_driver + "\": " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    m_window = win;
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        if (error) *error = std::string("OpenGL 3.3 core context on \"") + m_driver + "\": " + SDL_GetError();
        return false;
    }
    m_context = ctx;
    // Nothing goes through libepoxy before a context is known to be current: it aborts
    // the process instead of failing a call.
    std::string why;
    if (SDL_GL_MakeCurrent(win, ctx) != 0) {
        if (error)
            *error = std::string("OpenGL context on \"") + m_driver + "\" not current: " + SDL_GetError();
        return false;
    }
    // glGetString is looked up through SDL, so fetching it does not go through libepoxy.
    if (!gl::CheckGlContext(reinterpret_cast<gl::GetStringFn>(SDL_GL_GetProcAddress("glGetString")), &why)) {
        if (error) *error = std::string("OpenGL on \"") + m_driver + "\": " + why;
        return false;
    }
    // epoxy reports ten times the major version plus the minor, so 3.3 reads as 33.
    if (epoxy_gl_version() < 33) {
        if (error) *error = "OpenGL " + std::to_string(epoxy_gl_version()) + " found, 3.3 needed";
        return false;
    }
    // True only when vsync was asked for and the driver accepted it, so vsyncActive() reports what
    // was granted.
    m_vsync = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    m_fullscreen = o.fullscreen;
    m_contentAspect = o.contentAspect;
    m_rumble = std::make_unique<ControllerRumble>();
    // Needs m_contentAspect, which is why that is stored first.
    RefreshSize();
    Log::Info(std::string("window: ") + m_driver + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

Window::~Window() {
    m_rumble.reset();  // while SDL's events still run
    // The context goes before the window it was made for.
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::SetFullscreen(bool on) {
    // SDL returns 0 on success. A refused switch leaves m_fullscreen as it was, but the size is
    // read again either way.
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(m_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
        0)
        m_fullscreen = on;
    RefreshSize();
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(static_cast<SDL_Window*>(m_window), std::max(width, 1), std::max(height, 1));
    RefreshSize();
}

void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &w, &h);
    // Falls back to the window's size in points when SDL reports no drawable size.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(static_cast<SDL_Window*>(m_window), &w, &h);
    // The window system's answer wins: SDL may already believe in a full screen it never got.
    WindowSystemSize(m_window, w, h);
    m_width = std::max(w, 1);
    m_height = std::max(h, 1);
    m_content = ContentRect::Fit(m_width, m_height, m_contentAspect);
    // Input works in the picture's pixels, without the bars, the same space that HandleEvent
    // converts pointer positions to.
    Input::SetScreenSize(m_content.width, m_content.height);
}

int Window::AddEventListener(std::function<bool(const void*)> listener) {
    // The id stored here is the one returned below; the counter only grows, so a removed
    // listener's id is not handed out again.
    m_listeners.push_back({m_nextListener, std::move(listener)});
    return m_nextListener++;
}

void Window::RemoveEventListener(int id) {
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [id](const Listener& l) { return l.id == id; }),
                      m_listeners.end());
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        bool taken = false;
        // The call stands left of the `||` so that every listener sees the event; the other way
        // round, the first to take it would hide it from the rest.
        for (auto& l : m_listeners) taken = l.fn(&e) || taken;
        if (!taken) HandleEvent(&e);
    }
    // A resize SDL does not report (full screen granted or refused without an event).
    int w = 0, h = 0;
    if (WindowSystemSize(m_window, w, h) && (w != m_width || h != m_height)) RefreshSize();
}

void Window::HandleEvent(const void* ev) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(static_cast<SDL_Window*>(m_window), &ww, &wh);
    // Drawable pixels per window point: a 540 point wide window with a 1080 pixel drawable gives
    // sx = 2.
    const float sx = float(m_width) / float(std::max(ww, 1)), sy = float(m_height) / float(std::max(wh, 1));
    // Window points (top-left origin) to the picture's pixels (bottom-left origin); a point
    // on a bar lands outside the picture, where nothing takes it.
    auto pixel = [&](float x, float y) {
        // Scales first, then flips y and removes the bars. In an unscaled 540x960 window without
        // bars, a point at the top (y = 0) becomes 960. With a 100 pixel bar at the left, x = 50
        // becomes -50, outside the picture.
        return Vector2(x * sx - float(m_content.x), float(m_height) - y * sy - float(m_content.y));
    };
    switch (e.type) {
        case SDL_QUIT:
            Application::NotifyQuit();
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    Application::NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    Application::NotifyPause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RefreshSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are skipped, because the finger cases
            // below already report them and a tap would count twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            m_pointerDown = e.type == SDL_MOUSEBUTTONDOWN;
            Input::InjectPointer(m_pointerDown ? PointerPhase::Down : PointerPhase::Up,
                                 pixel(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectPointer(PointerPhase::Move, pixel(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down is the pointer until it lifts.
            const long long finger = (long long)e.tfinger.fingerId;
            // While one finger holds the pointer, others are ignored, even after more of them
            // land; -1 means that no finger holds it.
            if (e.type == SDL_FINGERDOWN && m_activeFinger < 0) m_activeFinger = finger;
            if (finger != m_activeFinger) break;
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // points before the shared conversion.
            Input::InjectPointer(phase, pixel(e.tfinger.x * float(ww), e.tfinger.y * float(wh)));
            // Cleared only after the Up has been sent; the next finger to go down can then take
            // over.
            if (e.type == SDL_FINGERUP) m_activeFinger = -1;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives a single press and holding F11 does not
            // keep toggling full screen.
            if (e.key.repeat) break;
            const std::string name = KeyName(e.key.keysym.sym);
            Input::InjectKey(name, e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN && name == "f11") SetFullscreen(!m_fullscreen);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            if (m_rumble) m_rumble->HandleEvent(ev);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
    LimitFrameRate();
}

void Window::LimitFrameRate() {
    using clock = std::chrono::steady_clock;
    const int fps = Application::targetFrameRate();
    const auto now = clock::now();
    if (fps <= 0) {
        // Keeps the deadline current while there is no limit, so that a limit set later starts
        // from now.
        m_nextFrame = now;
        return;
    }
    const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // After a stall of more than four periods (about 67 ms at 60 fps) the schedule restarts from
    // now, instead of rushing through the missed frames. Smaller delays are caught up.
    if (m_nextFrame.time_since_epoch().count() == 0 || now - m_nextFrame > period * 4) m_nextFrame = now;
    // Advances from the last deadline, not from the present time, so small oversleeps do not add
    // up. A deadline already past means no sleep.
    m_nextFrame += period;
    if (m_nextFrame > now) std::this_thread::sleep_until(m_nextFrame);
}

}  // namespace engine
