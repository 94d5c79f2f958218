#pragma once
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Which balls nearer balls hide everywhere they could draw, so that they need not be
/// drawn at all: a pile seen from the side or from the light shows only its outer layer,
/// and every hidden ball would still cost its whole quad's pixels in each pass.
/// Conservative: a ball counts as hidden only where cells of a coarse grid lie wholly
/// inside drawn balls whose quads are nearer at every point, so the picture is the same.
class ImpostorOcclusion {
  public:
    /// Camera impostors write depth where they cover a pixel fully (the edge pass and
    /// multisampling add the rest); shadow-map casters write their whole disc.
    enum class Shape { Impostor, Disc };

    /// `target`: the pixels the view draws into (the viewport, or the shadow map).
    void Compute(const CameraView& view, const Rect& target, const std::vector<BallInstance>& balls,
                 Shape shape);
    bool Hidden(size_t i) const { return i < m_hidden.size() && m_hidden[i]; }
    /// The target's pixels the balls surely paint over, as rectangles in the target's
    /// pixels: runs of covered cells along each row, the same run in the rows above merged.
    void CoveredRects(std::vector<Rect>& out) const;
    int hiddenCount() const { return m_hiddenCount; }

    static constexpr int CELL = 4;  ///< pixels per grid cell side

  private:
    struct Footprint {
        bool valid = false;
        Vector2 centre{0.f};
        float inner = 0.f;             ///< round the centre the ball surely covers (view units)
        float outer = 0.f;             ///< and beyond which it draws nothing
        float zMin = 0.f, zMax = 0.f;  ///< its quad's depth range (normalised device z)
    };
    Footprint FootprintOf(const BallInstance& b, Shape shape) const;
    bool Covered(const Footprint& f) const;
    void Occlude(const Footprint& f);

    CameraView m_view;
    Rect m_target;
    Vector2 m_pixel{1.f};  ///< a pixel's size in view units, across and up
    int m_cols = 0, m_rows = 0;
    mutable std::vector<size_t> m_openRects, m_nextRects;  // CoveredRects' rows, kept for their room
    std::vector<float> m_cells;  ///< the farthest depth of the nearest ball covering each cell
    std::vector<Footprint> m_prints;
    std::vector<uint32_t> m_order;
    std::vector<bool> m_hidden;
    int m_hiddenCount = 0;
};

}  // namespace engine
