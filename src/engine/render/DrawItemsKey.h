#pragma once
#include <vector>

#include "engine/render/ByteKey.h"
#include "engine/render/DrawList.h"

namespace engine {

/// What each of `items` looks like in the picture: its geometry, material (with its
/// textures), pose, tint, texture window and instances. Shared by the keys of stored pictures.
void PutDrawItems(ByteKey& key, const DrawList& list, const std::vector<DrawItem>& items);

/// Everything a camera draws over its opaque picture: its glass and its sprites. With the
/// opaque picture and the balls unchanged too, the camera's whole picture can be copied back.
class BlendedItemsKey {
  public:
    /// True when this frame's differ from the last call's (or there was none since Reset).
    bool Update(const DrawList& list);
    void Reset() { m_key.Reset(); }

  private:
    ByteKey m_key;
};

}  // namespace engine
