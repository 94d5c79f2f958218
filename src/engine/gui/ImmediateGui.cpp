/*
 * Places ImGui controls at explicit pixel rects by moving the cursor before each one. A screen,
 * area or scroll view supplies the current window that the controls draw into, and each Begin call
 * needs its matching End because style values pushed by the first may be popped by the second.
 * Text controls wrap themselves in a StyleScope, which scales the current font to the requested
 * size and restores the window afterwards. ImGui holds all the state between calls.
 */
#include "engine/gui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>

#include <string>

#include "engine/input/Input.h"

namespace engine {
namespace {

ImU32 ToImColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

/// Draws the font at the style's size whatever size the atlas was built at.
class StyleScope {
  public:
    // Needs a current window, since the scale is stored there. Size 26 with a 13-pixel atlas font
    // gives a scale of 2.
    explicit StyleScope(const GuiStyle& style) {
        m_previousScale = ImGui::GetCurrentWindow()->FontWindowScale;
        ImGui::SetWindowFontScale(style.fontSize / ImGui::GetFont()->FontSize);
        const Color c = style.textColor;
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.r, c.g, c.b, c.a));
    }
    // Puts back the scale found at construction, not 1, so scopes can nest.
    ~StyleScope() {
        ImGui::PopStyleColor();
        ImGui::SetWindowFontScale(m_previousScale);
    }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

  private:
    float m_previousScale = 1.f;
};

/// Frame padding that makes a one-line control exactly `height` high.
ImVec2 PaddingFor(float height, const GuiStyle& style) {
    return ImVec2(ImGui::GetStyle().FramePadding.x, std::max(0.f, 0.5f * (height - style.fontSize)));
}

}  // namespace

void Gui::BeginScreen(const char* id, float scrollbarWidth) {
    const ImVec2 size{float(Input::screenWidth()), float(Input::screenHeight())};
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.f);
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, scrollbarWidth);
    // NoBringToFrontOnFocus keeps a press on this full-screen window from lifting it over the
    // areas.
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin(id, nullptr, flags);
}

void Gui::EndScreen() {
    ImGui::End();
    // Must equal the number of style variables pushed in BeginScreen.
    ImGui::PopStyleVar(3);
}

void Gui::Box(const Rect& r, Color color) {
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The draw list works in screen coordinates, so window position and scroll are applied by
    // hand, as SetCursorPos does for the other controls. With the window at y 50 scrolled by 30, a
    // rect at y 40 is drawn at y 60.
    const ImVec2 min(window->Pos.x - window->Scroll.x + r.x, window->Pos.y - window->Scroll.y + r.y);
    ImGui::GetWindowDrawList()->AddRectFilled(min, ImVec2(min.x + r.width, min.y + r.height),
                                              ToImColor(color));
}

bool Gui::Button(const Rect& r, std::string_view text, const GuiStyle& style) {
    StyleScope scope(style);
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    // ImGui needs a terminated string, which a string_view does not promise. The text also serves
    // as the control's id.
    const std::string label(text);
    return ImGui::Button(label.c_str(), ImVec2(r.width, r.height));
}

bool Gui::InvisibleButton(const Rect& r, const char* id) {
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    // ImGui asserts on a zero size, so an empty rect still becomes a button of one pixel.
    return ImGui::InvisibleButton(id, ImVec2(std::max(1.f, r.width), std::max(1.f, r.height)));
}

void Gui::Label(const Rect& r, std::string_view text, const GuiStyle& style) {
    StyleScope scope(style);
    ImGui::SetCursorPos(ImVec2(r.x, r.y + std::max(0.f, 0.5f * (r.height - style.fontSize))));
    // Passing the end pointer avoids a copy, and unformatted output leaves percent signs in the
    // text alone.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool Gui::TextField(const Rect& r, std::string& text, const GuiStyle& style, const char* id, bool password) {
    StyleScope scope(style);
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    ImGui::SetNextItemWidth(r.width);
    // InputText has no height argument, so the padding sets it.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, PaddingFor(r.height, style));
    const bool changed = ImGui::InputText(id, &text, password ? ImGuiInputTextFlags_Password : 0);
    ImGui::PopStyleVar();
    return changed;
}

// Measures at the style's size directly, so no StyleScope is needed; the 0 turns wrapping off. A
// current font is required, as inside a GUI frame.
float Gui::TextWidth(std::string_view text, const GuiStyle& style) {
    const ImFont* font = ImGui::GetFont();
    return font->CalcTextSizeA(style.fontSize, FLT_MAX, 0.f, text.data(), text.data() + text.size()).x;
}

// The content size is declared up front so that the scroll range does not depend on which controls
// are placed. `scroll` is output only: its incoming value is overwritten and does not move the
// view.
void Gui::BeginScrollView(const Rect& r, Vector2& scroll, Vector2 content, const char* id) {
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    ImGui::SetNextWindowContentSize(ImVec2(content.x, content.y));
    ImGui::BeginChild(id, ImVec2(r.width, r.height), false, ImGuiWindowFlags_NoBackground);
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void Gui::EndScrollView() {
    ImGui::EndChild();
}

void Gui::BeginArea(const Rect& r, int id) {
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    // ImGui hides text after "##" but still uses it as identity, so the same id in the next frame
    // continues the same window.
    const std::string name = "##area" + std::to_string(id);
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
    ImGui::Begin(name.c_str(), nullptr, flags);
    // Repeated at each call, so the area stays above the screen window, and of several areas the
    // one begun last is on top.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

void Gui::EndArea() {
    ImGui::End();
    ImGui::PopStyleVar();
}

void Gui::PushId(int id) {
    ImGui::PushID(id);
}
void Gui::PopId() {
    ImGui::PopID();
}

}  // namespace engine
