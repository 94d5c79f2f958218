#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// A small frame-rate readout in a corner of the screen (developer GUI), averaged over
/// half a second of real time.
class FpsDisplay : public Behaviour {
  public:
    ~FpsDisplay() override;

    float sampleSeconds = 0.5f;

    void Show();
    void Hide();
    void Toggle() { visible() ? Hide() : Show(); }
    bool visible() const { return m_visible; }
    /// The last average (0 before the first one).
    float fps() const { return m_fps; }
    float frameMilliseconds() const { return m_fps > 0 ? 1000.f / m_fps : 0.f; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DrawWindow();

    bool m_visible = false;
    int m_window = 0;
    int m_frames = 0;
    float m_elapsed = 0.f;
    float m_fps = 0.f;
};

}  // namespace engine
