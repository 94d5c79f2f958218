#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

/// 3D inside the UI: `camera` draws its view into this rect at this point of the UI's
/// drawing order (the display balls on the spawn buttons), so widgets later in the
/// hierarchy draw over it. Give it a camera that is switched off, so it is not also drawn
/// over the whole screen with the others.
class UICameraView : public Graphic {
  public:
    UICameraView();

    Ref<Camera> camera;
    /// The layers it draws; 0: the camera's own culling mask.
    uint32_t layers = 0;
    /// Keeps the camera's viewport on this rect, so its world-to-screen conversions match
    /// what is seen.
    bool matchCameraRect = true;

    void Populate(UIMeshWriter& out) override;
    void VisitRefs(RefVisitor& visitor) override;
};

}  // namespace engine
