#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/render/Mesh.h"
#include "scene/LevelTemplateDesc.h"

/// The shape of a tube in its own space (y up from the table at 0): the inner outline at
/// every height, the wall, floor and ledge boxes for the collider and the glass mesh.
class TubeGeometry {
  public:
    explicit TubeGeometry(const TubeDesc& desc);

    /// The inner outline's centre (x, z) and half sizes (x, z) at height y (clamped to the tube).
    struct Frame {
        engine::Vector2 center{0.f};
        engine::Vector2 halfSize{1.f};
    };
    Frame FrameAt(float y) const;
    /// The inner outline at height y, in order around the axis.
    std::vector<engine::Vector2> OutlineAt(float y) const;
    /// The unit outline (the section scaled into a 1 x 1 square), for lines that are scaled
    /// to the tube's inner size.
    const std::vector<engine::Vector2>& UnitOutline() const { return m_Unit; }

    float floorY() const { return m_Desc.floor; }
    float rimY() const { return m_Desc.floor + m_Desc.height(); }
    /// The centre of the rim's opening.
    engine::Vector3 RimCenter() const;
    /// Largest inner half size anywhere (framing, sanity checks).
    engine::Vector2 MaxHalfSize() const;

    std::vector<engine::CompoundCollider::Box> ColliderBoxes() const;
    engine::MeshPtr GlassMesh() const;
    /// A round bead along the top edge of the glass (drawn opaque, so the opening shows).
    engine::MeshPtr RimMesh() const;

  private:
    struct Ring {
        float y;  ///< tube space
        engine::Vector2 scale;
        engine::Vector2 offset;
    };
    engine::Vector2 Point(const Ring& ring, size_t k) const;
    Ring RingAt(float y) const;
    /// d(point)/dy around ring i (mean of the segments meeting there).
    engine::Vector2 Slope(size_t ring, size_t k) const;
    engine::Vector2 EdgeNormal(size_t k) const;
    void AddWallBoxes(std::vector<engine::CompoundCollider::Box>& out) const;
    void AddLedgeBoxes(std::vector<engine::CompoundCollider::Box>& out) const;
    engine::CompoundCollider::Box LedgeBox(const TubeLedgeDesc& ledge) const;

    TubeDesc m_Desc;
    std::vector<engine::Vector2> m_Section;  ///< inner outline at scale 1, centred
    std::vector<engine::Vector2> m_Unit;
    std::vector<Ring> m_Rings;
    float m_Winding = 1.f;  ///< +1 when the section runs counter-clockwise in x/z
};
