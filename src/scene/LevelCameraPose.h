#pragma once
#include "engine/core/Math.h"
#include "scene/LevelTemplateDesc.h"
#include "scene/TubeGeometry.h"

/// Where a level's camera stands: the authored pose, or one that frames the tube in the
/// portrait screen above the spawn-button row and below the HUD.
struct LevelCameraPose {
    engine::Vector3 position;
    engine::Quaternion rotation;

    static constexpr float ASPECT = 9.f / 16.f;
    static constexpr float BUTTON_ROW_SHARE = 0.22f;  ///< of the screen's height, at the bottom
    static constexpr float HUD_SHARE = 0.12f;         ///< at the top
    static constexpr float PITCH = 10.f;              ///< degrees looking down

    static LevelCameraPose For(const LevelTemplateDesc& desc, const TubeGeometry& tube);
    /// The rotation that looks along `direction` with y up.
    static engine::Quaternion LookRotation(const engine::Vector3& direction);
};
