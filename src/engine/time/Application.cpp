/*
 * Keeps the frame-rate target, the quit and pause flags and the notice callbacks of the current
 * engine context, and answers the game's questions from them and from Settings. Quitting takes two
 * steps: Quit raises a flag that QuitRequested reports, and NotifyQuit sends the notice and turns
 * isPlaying false. Both notifications tell the frame tap first and the installed sink second.
 */
#include "engine/time/Application.h"

#include "engine/context/Context.h"
#include "engine/time/FrameTap.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool paused = false;
    bool quitSent = false;
    Application::Notices notices;
    std::string version = "0.1.0";
    std::string product = "Plumbix";
    std::string identifier = "com.plumbix.game";
};

AppState& S() {
    return ContextState<AppState>();
}

}  // namespace

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}

const std::string& Application::version() {
    // Gives the returned reference something to point at. The next call on the same thread
    // overwrites it, so copy the text to keep it.
    thread_local std::string v;
    v = Settings::GetString("app.version", S().version);
    return v;
}

const std::string& Application::productName() {
    thread_local std::string v;
    v = Settings::GetString("app.product", S().product);
    return v;
}

const std::string& Application::identifier() {
    thread_local std::string v;
    v = Settings::GetString("app.identifier", S().identifier);
    return v;
}

bool Application::isEditor() {
    return Settings::GetBool("app.authoring", false);
}
bool Application::isPlaying() {
    return !S().quitSent;
}
bool Application::isFocused() {
    return !S().paused;
}

void Application::Quit() {
    S().quitRequested = true;
}
bool Application::QuitRequested() {
    return S().quitRequested;
}

void Application::InstallNotices(Notices notices) {
    S().notices = std::move(notices);
}

void Application::NotifyPause(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    if (FrameTap* tap = FrameTap::Current(); tap && tap->notice)
        tap->notice(paused ? Notice::Pause : Notice::Resume);
    if (S().notices.pause) S().notices.pause(paused);
}

void Application::NotifyQuit() {
    if (S().quitSent) return;
    // Set before the calls below, so a NotifyQuit made inside a callback returns at once and
    // isPlaying already answers false there.
    S().quitSent = true;
    if (FrameTap* tap = FrameTap::Current(); tap && tap->notice) tap->notice(Notice::Quit);
    if (S().notices.quit) S().notices.quit();
}

}  // namespace engine
