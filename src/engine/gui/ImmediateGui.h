#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

/// How a GUI control draws its text: the font's pixel size and colour.
struct GuiStyle {
    float fontSize = 13.f;
    Color textColor{1.f, 1.f, 1.f, 1.f};
};

/// Rect-placed immediate-mode controls over the developer GUI, for screens laid out in
/// pixels (a developer menu) rather than in ImGui's flowing layout. Rects are in GUI
/// coordinates: (x, y) is the top-left corner, measured from the top-left of the screen (or
/// of the enclosing scroll view's content), y down. Call inside a DevGui window, between BeginScreen and
/// EndScreen; ids of controls with the same text must be told apart with PushId.
class Gui {
  public:
    /// A borderless, transparent window over the whole screen that takes every press while
    /// it is drawn; `scrollbarWidth` is the width of scroll bars inside it.
    static void BeginScreen(const char* id, float scrollbarWidth);
    static void EndScreen();

    static void Box(const Rect& r, Color color);
    /// True on the frame the button is clicked (pressed and released over it).
    static bool Button(const Rect& r, std::string_view text, const GuiStyle& style);
    static bool InvisibleButton(const Rect& r, const char* id);
    static void Label(const Rect& r, std::string_view text, const GuiStyle& style);
    /// Edits `text` in place; true when it changed this frame. A password field shows dots.
    static bool TextField(const Rect& r, std::string& text, const GuiStyle& style, const char* id,
                          bool password = false);
    static float TextWidth(std::string_view text, const GuiStyle& style);

    /// A clipped, scrollable region of `content` size at `r`; the player scrolls it, `scroll`
    /// receives where it is.
    static void BeginScrollView(const Rect& r, Vector2& scroll, Vector2 content, const char* id);
    static void EndScrollView();
    /// A separate window at `r` (over the screen window), drawn on top; ends with EndArea.
    static void BeginArea(const Rect& r, int id);
    static void EndArea();

    static void PushId(int id);
    static void PopId();
};

}  // namespace engine
