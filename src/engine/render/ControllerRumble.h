#pragma once
#include <vector>

namespace engine {

/// The game controllers plugged into the desktop, as the haptics motor: while one with a
/// rumble is connected, a haptic pulse rumbles it. Controllers come and go with SDL's device
/// events, which the window hands in.
class ControllerRumble {
  public:
    ControllerRumble();  ///< opens the controllers already connected
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    /// Takes controller added / removed events (`const SDL_Event*`); true when it was one.
    bool HandleEvent(const void* sdlEvent);
    int connected() const { return int(m_controllers.size()); }
    /// Rumbles every connected controller; false when none could.
    bool Rumble(float strength, int milliseconds);

  private:
    void Open(int deviceIndex);
    void Close(int instanceId);
    void UpdateMotor();

    bool m_ready = false;
    std::vector<void*> m_controllers;  // SDL_GameController*
};

}  // namespace engine
