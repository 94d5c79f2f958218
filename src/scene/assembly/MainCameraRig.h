#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class GamePlayGroup;
class ThemeBackdrop;

/// Keeps the main camera where the current level's camera is (pose, field of view, clip
/// planes), so presses ray-cast from it land on what the player sees and screen positions
/// read through it match the picture. It draws the theme background under the level's
/// cameras, and nothing while the level camera clears to its colour (the default theme),
/// which it gives the play area's sky colour.
class MainCameraRig : public engine::Behaviour {
  public:
    engine::Ref<GamePlayGroup> group;
    engine::Ref<ThemeBackdrop> backdrop;
    /// The layers drawn under a level camera that keeps what is below it.
    uint32_t backgroundMask = 0;

    /// Follows the level now (after a level is built, before the next frame's presses).
    void Follow();
    void LateUpdate() override { Follow(); }
    void VisitRefs(engine::RefVisitor& visitor) override;
};
