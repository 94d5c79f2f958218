#pragma once
#include "game/GameEnums.h"
#include "game/config/AssetRef.h"

namespace engine {
class GameObject;
}

/// The special-shape ball sets (animals, donuts) that replace the plain balls of a level.
class BallShapes {
  public:
    /// The template of the profile's shape set for `size`, its renderer given the set's
    /// material for that size; `ref` becomes its name. Null (logged) when the set has no such
    /// entry, and then `ref` is unchanged.
    static const engine::GameObject* ShapeTemplate(BallSize size, TemplateRef* ref);
};
