#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"

namespace engine {

/// Where on screen a shadow can fall on a receiver: the light's view box (the shadow map's
/// reach) cut by the receiver's world box, projected by the camera. The renderer shades a
/// large receiver (the table) with the shadow lookup only there.
class ShadowReach {
  public:
    /// Pixels, within `view.viewport`. Empty (zero size) when the two boxes miss; the
    /// whole viewport when part of the region is at or behind the eye.
    static Rect OnScreen(const CameraView& lightView, const CameraView& view, const Bounds& worldBox);
    /// The pixels `worldBox` covers, within the viewport (all of it when unsure).
    static Rect BoxOnScreen(const CameraView& view, const Bounds& worldBox);
    /// The axis-aligned world box around `local` placed by `model`.
    static Bounds WorldBox(const Bounds& local, const Matrix4x4& model);
    /// The smallest rectangle holding both (an empty one adds nothing).
    static Rect Union(const Rect& a, const Rect& b);
    static Rect Intersect(const Rect& a, const Rect& b);
    static float Area(const Rect& r) { return r.width > 0.f && r.height > 0.f ? r.width * r.height : 0.f; }
};

}  // namespace engine
