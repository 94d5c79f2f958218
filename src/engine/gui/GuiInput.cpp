/*
 * Translates Input's state into ImGui's IO fields before each GUI frame. Feed queues the events of
 * a new frame, then releases only as many as ImGui can tell apart in one sample, leaving the rest
 * for later calls. Keys travel as positions in kKeys: SetupKeyMap tells ImGui those positions, and
 * Feed writes KeysDown at the same ones, so both depend on the table's order.
 */
#include "engine/gui/GuiInput.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"

namespace engine {
namespace {

struct KeyName {
    ImGuiKey key;
    const char* name;
};
const KeyName kKeys[] = {
    {ImGuiKey_Tab, "tab"},
    {ImGuiKey_LeftArrow, "left"},
    {ImGuiKey_RightArrow, "right"},
    {ImGuiKey_UpArrow, "up"},
    {ImGuiKey_DownArrow, "down"},
    {ImGuiKey_PageUp, "pageup"},
    {ImGuiKey_PageDown, "pagedown"},
    {ImGuiKey_Home, "home"},
    {ImGuiKey_End, "end"},
    {ImGuiKey_Insert, "insert"},
    {ImGuiKey_Delete, "delete"},
    {ImGuiKey_Backspace, "backspace"},
    {ImGuiKey_Space, "space"},
    {ImGuiKey_Enter, "return"},
    {ImGuiKey_Escape, "escape"},
    {ImGuiKey_KeyPadEnter, "keypad enter"},
    {ImGuiKey_A, "a"},
    {ImGuiKey_C, "c"},
    {ImGuiKey_V, "v"},
    {ImGuiKey_X, "x"},
    {ImGuiKey_Y, "y"},
    {ImGuiKey_Z, "z"},
};

/// Our own key numbering: the position in kKeys.
int IndexOf(const std::string& name) {
    for (size_t i = 0; i < std::size(kKeys); ++i)
        if (name == kKeys[i].name) return int(i);
    // Feed drops keys that give -1, so they never index KeysDown.
    return -1;
}

bool Held(const char* a, const char* b) {
    return Input::GetKey(a) || Input::GetKey(b);
}

}  // namespace

void GuiInput::SetupKeyMap(ImGuiIO& io) {
    for (size_t i = 0; i < std::size(kKeys); ++i) io.KeyMap[kKeys[i].key] = int(i);
}

void GuiInput::Reset() {
    m_pointer.clear();
    m_keys.clear();
    m_lastFrame = -1;
}

void GuiInput::Feed(ImGuiIO& io) {
    const float w = float(Input::screenWidth()), h = float(Input::screenHeight());
    io.DisplaySize = ImVec2(w, h);
    // ImGui asserts on a zero time step after its first frame, so at least 1 ms is reported.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-3f);
    const bool freshFrame = Time::frameCount() != m_lastFrame;
    m_lastFrame = Time::frameCount();
    if (freshFrame) {
        for (const PointerEvent& e : Input::pointerEvents()) m_pointer.push_back(e);
        for (const KeyEvent& k : Input::keyEvents())
            if (const int i = IndexOf(k.key); i >= 0) m_keys.push_back({i, k.down});
        if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
    }
    bool buttonChanged = false;
    while (!m_pointer.empty()) {
        const PointerEvent& e = m_pointer.front();
        if (e.phase != PointerPhase::Move) {
            // With Down, Move, Up queued, this call applies Down and Move and stops at Up; the
            // next call releases the button.
            if (buttonChanged) break;  // the rest next frame
            io.MouseDown[0] = e.phase == PointerPhase::Down;
            buttonChanged = true;
        }
        io.MousePos = ImVec2(e.position.x, h - e.position.y);  // ImGui's y runs down
        m_pointer.pop_front();
    }
    std::vector<int> changed;
    while (!m_keys.empty()) {
        const KeyChange k = m_keys.front();
        // A second change of the same key waits, and so does everything behind it, which keeps the
        // order. For a down, a up, b down, the first call applies only a down and the next applies
        // the other two.
        if (std::find(changed.begin(), changed.end(), k.index) != changed.end()) break;
        io.KeysDown[k.index] = k.down;
        changed.push_back(k.index);
        m_keys.pop_front();
    }
    // Modifiers are absent from kKeys, so they are read from the held state and bypass the queue.
    io.KeyCtrl = Held("left ctrl", "right ctrl");
    io.KeyShift = Held("left shift", "right shift");
    io.KeyAlt = Held("left alt", "right alt");
}

}  // namespace engine
