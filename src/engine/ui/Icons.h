#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The simple icons procedural sprites can carry, as signed distances in a box from -1 to 1
/// (y up). `detail` is a second layer drawn in a darker shade (a coin's rim), 1e9 when none.
struct IconDistance {
    float main = 1e9f;
    float detail = 1e9f;
};

using IconFunction = IconDistance (*)(Vector2 p);

class Icons {
  public:
    /// Null for an unknown name.
    static IconFunction Find(const std::string& name);
    /// play, restart, undo, coin, star, gear, lock, close, check, video, plus, hand.
    static const std::vector<std::string>& Names();
};

}  // namespace engine
