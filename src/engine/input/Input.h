#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

/// A primary-pointer event (touch or left mouse). Screen position in pixels, origin at the
/// bottom-left of the window (y up).
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{0, 0};
};

struct KeyEvent {
    std::string key;  ///< lower-case names: "space", "escape", "f11", "a", "backspace", "return" ...
    bool down = true;
};

/// Pointer and keyboard as the game reads them, fed by the window or by injection (tests,
/// scenario runner, autoplay bot). Events queued between frames are applied in PollInput.
class Input {
  public:
    // --- reading (game side) ---
    static bool GetMouseButtonDown(int button);  ///< pressed this frame (button 0 only)
    static bool GetMouseButton(int button);      ///< held
    static bool GetMouseButtonUp(int button);    ///< released this frame
    static Vector2 mousePosition();
    static bool GetKeyDown(const std::string& key);
    static bool GetKey(const std::string& key);
    /// Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();
    /// This frame's pointer events in order (UI and collider dispatch walk these).
    static const std::vector<PointerEvent>& pointerEvents();
    static const std::vector<KeyEvent>& keyEvents();

    // --- feeding (window and injection) ---
    static void InjectPointer(PointerPhase phase, Vector2 position);
    static void InjectKey(const std::string& key, bool down);
    static void InjectText(const std::string& utf8);
    /// The window's size in pixels (for callers converting positions).
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    /// Frame side: moves queued events into this frame's state (PollInput phase).
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
