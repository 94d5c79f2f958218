#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"

namespace bench {

/// The game's play area as the benchmarks and the sample use it: a 12-sided tube of box
/// walls on a thick floor, and balls of the four sizes dropped one by one from above it
/// with the game's one-step push.
class TubeScene {
  public:
    static constexpr float INNER_RADIUS = 2.f;
    static constexpr float HEIGHT = 14.f;
    static constexpr float WALL = 0.5f;
    static constexpr float DROP_HEIGHT = 15.f;
    static constexpr float RADII[4] = {0.5f, 0.4f, 0.3f, 0.2f};
    static constexpr int STEPS_PER_DROP = 5;
    static constexpr float STEP = 0.02f;

    /// Steps with the given solver settings (the resting ones unless told).
    explicit TubeScene(uint32_t seed = 1,
                       const engine::SolverSettings& solver = engine::SolverSettings::Resting());
    ~TubeScene();
    TubeScene(const TubeScene&) = delete;
    TubeScene& operator=(const TubeScene&) = delete;

    /// Drops one ball (sizes in turn, a small random sideways offset).
    engine::GameObject* Drop();
    /// Drops `count` balls, stepping between drops.
    void Fill(int count);
    /// Steps until every ball sleeps or `maxSeconds` pass; returns the seconds it took,
    /// or -1 when they did not all sleep.
    float Settle(float maxSeconds);
    bool AllAsleep() const;
    int Escaped() const;

    /// How far contacts press in: the deepest (contacts the world knows of and any two
    /// balls overlapping) and the median of the world's pressing contacts.
    struct Depths {
        float deepest = 0.f;
        float median = 0.f;
    };
    Depths Penetration() const;

    const std::vector<engine::GameObject*>& balls() const { return m_balls; }
    const std::shared_ptr<engine::PhysicMaterial>& ballMaterial() const { return m_ballMaterial; }
    const std::shared_ptr<engine::PhysicMaterial>& tubeMaterial() const { return m_tubeMaterial; }

  private:
    std::shared_ptr<engine::PhysicMaterial> m_ballMaterial, m_tubeMaterial;
    std::vector<engine::GameObject*> m_balls;
    int m_dropped = 0;
};

}  // namespace bench
