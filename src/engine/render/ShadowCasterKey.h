#pragma once
#include "engine/render/ByteKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace engine {

/// Everything the shadow map's pixels depend on: the light's view, the map size and each
/// caster's mesh, pose and ball. The backend redraws the map only when this changes, so a
/// settled pile costs no shadow pass.
class ShadowCasterKey {
  public:
    /// Takes this frame's casters; true when they differ from the last call's (or there
    /// was none since Reset).
    bool Update(const FrameLighting& lighting, const DrawList& casters, int mapSize);
    /// Forgets the last casters: the next Update reports a change.
    void Reset() { m_key.Reset(); }

  private:
    ByteKey m_key;
};

}  // namespace engine
