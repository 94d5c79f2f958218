#pragma once
#include "engine/core/Behaviour.h"

/// Keeps its object's world scale the same on every axis. A canvas scales x and y only; a
/// ball under it (a spawn button's display ball) must stay a sphere to be drawn as one.
class UniformWorldScale : public engine::Behaviour {
  public:
    void LateUpdate() override { Apply(); }
    /// Sets the local z scale so that the world z scale equals the world x scale.
    void Apply();
};
