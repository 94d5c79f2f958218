#pragma once
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Gradient.h"

namespace engine {

/// A value picked uniformly between min and max for each particle (min == max: constant).
struct ParticleRange {
    float min = 0.f;
    float max = 0.f;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitterShape { Point, Sphere, Cone, Box };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.f;
    int minCount = 10;
    int maxCount = 10;
    int cycles = 1;
    float interval = 0.01f;
};

struct Particle {
    Vector3 position;  ///< in the simulation space
    Vector3 velocity;
    Vector3 rotation;  ///< degrees (z spins billboards)
    Vector3 angularVelocity;
    Color color;
    float size = 1.f;
    float lifetime = 1.f;
    float age = 0.f;
};

/// Emits and moves particles (confetti, bursts, motion blur). Draw them with a
/// ParticleSystemRenderer on the same object. Randomness comes from its own generator,
/// seeded from engine::Random when playing starts (or from randomSeed).
class ParticleSystem final : public Behaviour {
  public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    // main
    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startDelay{0.f};
    ParticleRange startLifetime{5.f};
    ParticleRange startSpeed{5.f};
    ParticleRange startSize{1.f};
    ParticleRange startRotation{0.f};    ///< degrees about the view axis / mesh z
    ParticleRange angularVelocity{0.f};  ///< degrees per second, same axis
    bool randomizeRotation3D = false;    ///< mesh particles tumble on every axis
    Color startColor = Color::White();
    Color startColorMax = Color::White();  ///< each particle picks between the two
    float gravityModifier = 0.f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;
    // emission
    float rateOverTime = 10.f;
    float rateOverDistance = 0.f;
    std::vector<ParticleBurst> bursts;
    // shape
    EmitterShape shape = EmitterShape::Cone;
    float shapeRadius = 1.f;
    float shapeAngle = 25.f;  ///< cone half-angle, degrees
    Vector3 shapeBox{1, 1, 1};
    // over lifetime
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    float sizeOverLifetimeEnd = 1.f;  ///< size multiplier at the end of life (1 at birth)

    void Play();
    /// Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Stop, clear and play again from time 0.
    void Restart();
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances the simulation by `seconds` (what Update does with the frame time).
    void Simulate(float seconds);

    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_playing && !m_stopped; }
    /// Playback time; setting it (to 0) restarts the emission timeline.
    float time() const { return m_time; }
    void SetTime(float t);
    int particleCount() const { return int(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Whether positions are in world space (else in the object's space).
    bool worldSpace() const { return simulationSpace == SimulationSpace::World; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    float Pick(const ParticleRange& r);
    void Spawn(const Vector3& emitterPos);
    void EmitOverTime(float from, float to);
    void EmitBursts(float from, float to);
    void Move(float dt);

    std::vector<Particle> m_particles;
    std::mt19937 m_rng{1};
    bool m_playing = false;
    bool m_stopped = false;
    float m_time = 0.f;
    float m_delay = 0.f;
    float m_emitDebt = 0.f;
    float m_distanceDebt = 0.f;
    Vector3 m_lastPosition{0.f};
    bool m_hasLastPosition = false;
};

}  // namespace engine
