#pragma once
#include <deque>
#include <string>

#include "engine/input/Input.h"

struct ImGuiIO;

namespace engine {

/// Feeds ImGui's IO from Input: the screen size, frame time, pointer as the left mouse
/// button, keys and typed text. ImGui 1.86 samples button states once per frame, so a press
/// and release that arrive together are spread over two frames (a quick tap still clicks).
class GuiInput {
  public:
    /// Names Input uses for the keys ImGui knows (tab, arrows, backspace, return, a, c, v ...).
    static void SetupKeyMap(ImGuiIO& io);
    /// Before NewFrame. Takes this frame's events once, however often it is called.
    void Feed(ImGuiIO& io);
    void Reset();

  private:
    struct KeyChange {
        int index;
        bool down;
    };
    std::deque<PointerEvent> m_pointer;
    std::deque<KeyChange> m_keys;
    int m_lastFrame = -1;
};

}  // namespace engine
