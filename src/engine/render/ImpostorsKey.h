#pragma once
#include "engine/render/ByteKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace engine {

/// Everything a camera's balls look like: each one's place, size, turn, colour and
/// material, and how dark the shadows are. With the opaque meshes and the shadow map also
/// unchanged, the whole opaque picture can be copied back instead of drawn.
class ImpostorsKey {
  public:
    /// True when this frame's differ from the last call's (or there was none since Reset).
    bool Update(const DrawList& list, const FrameLighting& lighting);
    void Reset() { m_key.Reset(); }

  private:
    ByteKey m_key;
};

}  // namespace engine
