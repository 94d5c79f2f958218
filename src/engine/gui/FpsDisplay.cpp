/*
 * Averages the frame rate over real time and prints it through a draw callback registered with
 * DevGui. Show and OnEnable register the callback, OnDisable and the destructor remove it, and a
 * zero m_window means none is registered. Hide leaves it registered and merely makes DrawWindow
 * return early.
 */
#include "engine/gui/FpsDisplay.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/gui/DevGui.h"
#include "engine/time/Time.h"

namespace engine {

FpsDisplay::~FpsDisplay() {
    if (m_window) DevGui::RemoveWindow(m_window);
}

void FpsDisplay::Show() {
    m_visible = true;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Activating the object can run OnEnable, which registers the window itself as m_visible is
    // already set; the m_window test prevents a second registration.
    if (isActiveAndEnabled() && !m_window) m_window = DevGui::AddWindow([this] { DrawWindow(); });
}

void FpsDisplay::Hide() {
    m_visible = false;
}

void FpsDisplay::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;  // the very first frame has no length
    ++m_frames;
    m_elapsed += dt;
    if (m_elapsed >= sampleSeconds && m_elapsed > 0) {
        // For example, 30 frames in 0.5 s give 60 FPS, shown with 16.7 ms.
        m_fps = float(m_frames) / m_elapsed;
        m_frames = 0;
        m_elapsed = 0;
    }
}

void FpsDisplay::OnEnable() {
    if (m_visible && !m_window) m_window = DevGui::AddWindow([this] { DrawWindow(); });
}

void FpsDisplay::OnDisable() {
    if (m_window) DevGui::RemoveWindow(m_window);
    m_window = 0;
}

void FpsDisplay::DrawWindow() {
    if (!m_visible) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::SetNextWindowBgAlpha(0.55f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("##fps", nullptr, flags)) ImGui::Text("%.1f FPS  %.1f ms", m_fps, frameMilliseconds());
    // ImGui requires End even when Begin returns false.
    ImGui::End();
}

}  // namespace engine
