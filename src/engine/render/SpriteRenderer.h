#pragma once
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A flat sprite in the world, facing -z of its object, tinted by `color`.
class SpriteRenderer final : public RenderComponent {
  public:
    SpriteRenderer() {
        castShadows = false;
        receiveShadows = false;
    }

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Collect(DrawCollector& out, const CameraView& view) override;
};

}  // namespace engine
