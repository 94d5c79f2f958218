#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class PhysicMaterial;
}  // namespace engine

namespace tubefill {

class CheckLine;

/// The four ball sizes, largest first, dropped in turn.
constexpr std::array<float, 4> RADII = {0.5f, 0.4f, 0.3f, 0.2f};

/// Drops balls into the tube the way the game does: one every `interval` seconds with a
/// one-step push, until `count` are in or a ball stays at the check line.
class BallDropper final : public engine::Behaviour {
  public:
    BallDropper();

    int count = 150;
    float interval = 0.1f;
    unsigned seed = 1;
    /// Paused drops resume where they stopped; the balls already dropped keep moving.
    bool paused = false;
    engine::Ref<CheckLine> line;

    /// Ball physics: low friction, with the rolling friction a pile needs to fall asleep.
    static std::shared_ptr<engine::PhysicMaterial> BallPhysics();

    void FixedUpdate() override;
    /// Removes every ball and starts the fill again, unpaused, with the same seed.
    void Restart();

    /// The balls dropped so far that still exist.
    std::vector<engine::GameObject*> Balls() const;
    int dropped() const { return int(m_balls.size()); }
    /// No more drops: the count is reached or the tube is full.
    bool done() const { return m_full || dropped() >= count; }
    bool full() const { return m_full; }

  private:
    void Drop();

    std::shared_ptr<engine::PhysicMaterial> m_physic;
    std::array<engine::MaterialPtr, RADII.size()> m_looks;
    std::vector<engine::Ref<engine::GameObject>> m_balls;
    float m_next = 0.f;
    bool m_full = false;
};

}  // namespace tubefill
