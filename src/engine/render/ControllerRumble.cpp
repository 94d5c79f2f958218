/*
 * Keeps a list of open SDL controllers in step with SDL's device events and serves as the haptics
 * motor while one of them can rumble. Open and Close change the list, then UpdateMotor decides
 * again from the whole of it. The motor calls back into this object, so it has to be taken out
 * before the object goes.
 */
#include "engine/render/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/Haptics.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/time/Log.h"

namespace engine {
namespace {
SDL_GameController* AsController(void* c) {
    return static_cast<SDL_GameController*>(c);
}
}  // namespace

ControllerRumble::ControllerRumble() {
    std::string why;
    // The library has to be loaded before any SDL function is called, hence the order of the two
    // tests.
    m_ready = sdl::Load(&why) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_ready) {
        Log::Info("game controllers not available: " + (why.empty() ? std::string(SDL_GetError()) : why));
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

ControllerRumble::~ControllerRumble() {
    // Controllers are closed while their subsystem is still running.
    for (void* c : m_controllers) SDL_GameControllerClose(AsController(c));
    m_controllers.clear();
    if (!m_ready) return;
    Haptics::SetMotor(nullptr);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ControllerRumble::HandleEvent(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // SDL puts a device index in `which` for an added event but an instance id for a removed one,
    // so Open and Close take different numbers.
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        Open(e.cdevice.which);
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        Close(e.cdevice.which);
        return true;
    }
    return false;
}

bool ControllerRumble::Rumble(float strength, int milliseconds) {
    // Maps 0..1 to SDL's 16-bit range: 0.5 becomes 32767.
    const auto level = Uint16(std::clamp(strength, 0.f, 1.f) * 65535.f);
    bool any = false;
    // The call stands before `any` in the expression, so a first success does not short-circuit
    // the remaining controllers.
    for (void* c : m_controllers) {
        // Low and high frequency motors alike: a light tap either way.
        any =
            SDL_GameControllerRumble(AsController(c), level, level, Uint32(std::max(milliseconds, 0))) == 0 ||
            any;
    }
    return any;
}

void ControllerRumble::Open(int deviceIndex) {
    if (!m_ready || !SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL also sends added events for controllers present at startup, which the constructor has
    // opened already. A second entry would make Rumble and Close handle one device twice.
    for (void* c : m_controllers) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(AsController(c))) == id)
            return;  // already open
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    m_controllers.push_back(controller);
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed") +
              (SDL_GameControllerHasRumble(controller) ? " (rumble)" : " (no rumble)"));
    UpdateMotor();
}

void ControllerRumble::Close(int instanceId) {
    auto it = std::find_if(m_controllers.begin(), m_controllers.end(), [instanceId](void* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(AsController(c))) == instanceId;
    });
    if (it == m_controllers.end()) return;
    SDL_GameControllerClose(AsController(*it));
    m_controllers.erase(it);
    UpdateMotor();
}

void ControllerRumble::UpdateMotor() {
    const bool rumbles = std::any_of(m_controllers.begin(), m_controllers.end(),
                                     [](void* c) { return SDL_GameControllerHasRumble(AsController(c)); });
    if (!rumbles) {
        Haptics::SetMotor(nullptr);  // the setting is only stored
        return;
    }
    Haptics::SetMotor([this](float strength, int milliseconds) { Rumble(strength, milliseconds); });
}

}  // namespace engine
