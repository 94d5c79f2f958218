#pragma once
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/RenderComponent.h"

namespace engine {

/// A ribbon left behind the moving object: points live `time` seconds, the width goes
/// from startWidth (newest) to endWidth (oldest), the colour along `colorGradient`.
class TrailRenderer final : public RenderComponent {
  public:
    TrailRenderer() {
        castShadows = false;
        receiveShadows = false;
    }
    TrailRenderer(const TrailRenderer& other);

    /// Points all this close together make a trail of no length, which is not drawn.
    static constexpr float STILL_DISTANCE = 1e-5f;

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.f;
    float minVertexDistance = 0.05f;
    Gradient colorGradient = Gradient::Between(Color::White(), Color(1, 1, 1, 0));
    bool emitting = true;

    /// Forgets every point (a teleported ball leaves no streak).
    void Clear() { m_points.clear(); }
    int positionCount() const { return int(m_points.size()); }

    void PreRender() override;
    void Collect(DrawCollector& out, const CameraView& view) override;
    void OnEnable() override;

  private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> m_points;  ///< oldest first; a vector keeps its room as points come and go
};

}  // namespace engine
