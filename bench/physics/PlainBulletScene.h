#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace bench {

/// The same tube and balls written straight against Bullet, as a game would without our
/// wrapper: the yardstick for the wrapper's own cost.
class PlainBulletScene {
  public:
    struct Ball {
        engine::Vector3 position;
        engine::Quaternion rotation;
        float radius;
    };
    /// Balls never sleep when `neverSleep` is set (the awake comparison). Steps and solves
    /// with the wrapper's settings, so both step the same scene the same way.
    PlainBulletScene(const std::vector<Ball>& balls, float innerRadius, float height, float wall,
                     bool neverSleep, const engine::SolverSettings& solver);
    ~PlainBulletScene();
    PlainBulletScene(const PlainBulletScene&) = delete;
    PlainBulletScene& operator=(const PlainBulletScene&) = delete;

    void Step(float dt);
    /// Copies every ball's pose out, as a game loop would to draw them.
    void ReadPoses(std::vector<engine::Vector3>& out) const;

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace bench
