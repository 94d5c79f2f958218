#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

/// One collider made of boxes (tube walls, floors); reports as a single collider.
class CompoundCollider final : public Collider {
  public:
    struct Box {
        Vector3 center{0.f};
        Vector3 size{1.f};
        Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    };

    const std::vector<Box>& boxes() const { return m_boxes; }
    void SetBoxes(std::vector<Box> boxes);
    void AddBox(const Vector3& center, const Vector3& size,
                const Quaternion& rotation = Quaternion(1.f, 0.f, 0.f, 0.f));
    void Clear();
    /// Walls around a closed cross-section (points in x/z, in order around the inside),
    /// from y = bottom to bottom + height, each `thickness` thick outward.
    void AddWalls(const std::vector<Vector2>& crossSection, float bottom, float height, float thickness);
    /// A regular polygon of `sides` walls whose inner faces are `innerRadius` from the axis.
    static std::vector<Vector2> RegularCrossSection(int sides, float innerRadius);

    void AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const override;

  private:
    std::vector<Box> m_boxes;
};

}  // namespace engine
