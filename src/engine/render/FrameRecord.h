#pragma once
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"

namespace engine {

/// What the null backend saw drawn in a frame, in drawing order; headless tests read it.
struct DrawRecord {
    std::string object;
    std::string material;
    RenderPass pass = RenderPass::Opaque;
    int order = 0;  ///< position in the camera's drawing sequence
    float distance = 0.f;
};

struct CameraRecord {
    std::string camera;
    float depth = 0.f;
    Rect viewport;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    bool fromOverlay = false;  ///< drawn by RenderContext::DrawCamera
    std::vector<DrawRecord> items;

    /// Names of the objects drawn, in order.
    std::vector<std::string> ObjectNames() const;
    /// First record for `object`, or null.
    const DrawRecord* Find(const std::string& object) const;
};

struct FrameRecord {
    int frame = 0;
    std::vector<CameraRecord> cameras;
    std::vector<std::string> shadowCasters;
    int overlayDrawCalls = 0;
    int overlayQuads = 0;
    int debugLines = 0;

    const CameraRecord* FindCamera(const std::string& name) const;
};

}  // namespace engine
