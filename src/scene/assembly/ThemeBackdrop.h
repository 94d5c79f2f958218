#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
}  // namespace engine

/// The theme background as the 3D scene draws it: the picture the game flow puts into the
/// play area's background image, on a flat sprite that fills the main camera's view far
/// behind the tube. (The interface draws over the cameras; a background must draw under.)
class ThemeBackdrop : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> picture;
    float distance = 60.f;

    /// Shows the image's current picture across `camera`'s whole view.
    void Fit(const engine::Camera& camera);
    void VisitRefs(engine::RefVisitor& visitor) override;
};
