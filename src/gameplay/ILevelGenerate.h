#pragma once

/// The level generator's side of a ball run (LevelGenerate implements it; a ball finds it in
/// the scene when it is initialised).
class ILevelGenerate {
  public:
    virtual ~ILevelGenerate() = default;
    /// A generator ball of configuration `id` fell out of the tube.
    virtual void DestroyBallOut(int id) = 0;
};
