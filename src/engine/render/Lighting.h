#pragma once
#include "engine/render/DrawList.h"

namespace engine {

/// The lights of a frame as the shaders take them.
struct FrameLighting {
    static constexpr int MAX_LIGHTS = 4;
    int count = 0;
    Vector3 direction[MAX_LIGHTS];  ///< where the light travels
    Vector3 color[MAX_LIGHTS];      ///< colour times intensity
    Vector3 ambientSky{0.5f};
    Vector3 ambientGround{0.3f};
    // the shadow map
    int shadowLight = -1;  ///< 0 (the shadow-casting light comes first), -1: no shadows
    bool softShadows = false;
    float shadowStrength = 0.f;
    CameraView shadowView;  ///< the light's orthographic view over the casters
};

/// Gathers the enabled lights (first four) and, when the first shadow-casting one exists
/// and `casters` holds something, fits its shadow view around the casters and moves that
/// light to the front.
FrameLighting BuildLighting(const DrawList& casters);

}  // namespace engine
