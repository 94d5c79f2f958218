#pragma once
#include "engine/render/ByteKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace engine {

/// Everything a camera's opaque meshes look like without shadows: the view, the target,
/// the lights and each mesh's geometry, pose and material (with its textures). While it
/// holds, the backend draws them once and copies the picture back each frame; shadows,
/// balls and everything transparent are still drawn over it every frame.
class OpaqueLayerKey {
  public:
    /// True when this frame's differ from the last call's (or there was none since Reset).
    bool Update(const DrawList& list, const FrameLighting& lighting, int width, int height);
    void Reset() { m_key.Reset(); }

  private:
    ByteKey m_key;
};

}  // namespace engine
