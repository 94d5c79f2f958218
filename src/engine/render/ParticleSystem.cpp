/*
 * Runs an emitter's clock and its particles. Update passes the frame time to Simulate, which moves
 * the living particles, works off the start delay, then emits by bursts, time and distance; these
 * paths end in Spawn, which draws a particle's values from the system's own generator. m_playing
 * means Update simulates, m_stopped that emission has ended, so a stopped system plays on until
 * its last particle dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

// Copies the settings alone. Particles, clock, generator and play state keep their defaults, so a
// copy starts idle and empty.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      duration(o.duration),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      startDelay(o.startDelay),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startRotation(o.startRotation),
      angularVelocity(o.angularVelocity),
      randomizeRotation3D(o.randomizeRotation3D),
      startColor(o.startColor),
      startColorMax(o.startColorMax),
      gravityModifier(o.gravityModifier),
      simulationSpace(o.simulationSpace),
      maxParticles(o.maxParticles),
      useAutoRandomSeed(o.useAutoRandomSeed),
      randomSeed(o.randomSeed),
      rateOverTime(o.rateOverTime),
      rateOverDistance(o.rateOverDistance),
      bursts(o.bursts),
      shape(o.shape),
      shapeRadius(o.shapeRadius),
      shapeAngle(o.shapeAngle),
      shapeBox(o.shapeBox),
      colorOverLifetimeEnabled(o.colorOverLifetimeEnabled),
      colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetimeEnd(o.sizeOverLifetimeEnd) {}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    m_playing = false;
    Clear();
}

void ParticleSystem::Play() {
    if (m_playing && !m_stopped) return;
    // A stopped system that is still playing out simply resumes; only an idle one starts afresh.
    // Seeding comes first because the delay is already drawn from m_rng.
    if (!m_playing) {
        m_rng.seed(useAutoRandomSeed ? uint32_t(Random::Range(0, 0x7fffffff)) : randomSeed);
        m_time = 0.f;
        m_delay = Pick(startDelay);
        m_emitDebt = 0.f;
        m_distanceDebt = 0.f;
        m_hasLastPosition = false;
    }
    m_playing = true;
    m_stopped = false;
}

void ParticleSystem::Stop(bool clear) {
    m_stopped = true;
    if (clear) {
        Clear();
        m_playing = false;
    }
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

void ParticleSystem::Restart() {
    // Without this, Play would return early or resume instead of resetting the timeline.
    m_playing = false;
    Clear();
    Play();
}

void ParticleSystem::SetTime(float t) {
    m_time = std::max(t, 0.f);
    m_emitDebt = 0.f;
}

float ParticleSystem::Pick(const ParticleRange& r) {
    // A constant range draws nothing from the generator, so widening it shifts the random values
    // that follow.
    if (r.max <= r.min) return r.min;
    return std::uniform_real_distribution<float>(r.min, r.max)(m_rng);
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = worldSpace() ? transform().position() : Vector3(0.f);
    for (int i = 0; i < count; ++i) Spawn(origin);
}

void ParticleSystem::Spawn(const Vector3& origin) {
    if (int(m_particles.size()) >= maxParticles) return;
    auto u = [&] { return std::uniform_real_distribution<float>(0.f, 1.f)(m_rng); };
    Vector3 offset(0.f), dir(0, 0, 1);
    switch (shape) {
        case EmitterShape::Point:
            dir = glm::normalize(Vector3(u() - 0.5f, u() - 0.5f, u() - 0.5f) + Vector3(1e-4f));
            break;
        case EmitterShape::Sphere: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere. The cube
            // root fills the volume evenly: half the radius holds one eighth of it, and
            // cbrt(0.125) is 0.5.
            const float z = u() * 2.f - 1.f, a = u() * 2.f * math::PI, s = std::sqrt(1.f - z * z);
            dir = Vector3(s * std::cos(a), s * std::sin(a), z);
            offset = dir * shapeRadius * std::cbrt(u());
            break;
        }
        case EmitterShape::Cone: {
            // The square root spreads points evenly over the disc. The same rr tilts the
            // direction, so centre particles go straight and rim ones lean by the full angle: at
            // 25 degrees, rr = 0.5 leans about 13.
            const float a = u() * 2.f * math::PI, rr = std::sqrt(u());
            const float spread = std::tan(std::clamp(shapeAngle, 0.f, 89.f) * math::DEG2RAD);
            offset = Vector3(std::cos(a), std::sin(a), 0.f) * (shapeRadius * rr);
            dir = glm::normalize(Vector3(std::cos(a) * rr * spread, std::sin(a) * rr * spread, 1.f));
            break;
        }
        case EmitterShape::Box:
            offset = (Vector3(u(), u(), u()) - 0.5f) * shapeBox;
            dir = Vector3(0, 0, 1);
            break;
    }
    Particle p;
    const Quaternion rot = transform().rotation();
    if (worldSpace()) {
        // Local particles get the object's matrix when drawn; world ones need it now. The
        // direction is rotated but not scaled, so speed ignores the object's scale.
        offset = rot * (offset * transform().lossyScale());
        dir = rot * dir;
    }
    p.position = origin + offset;
    p.velocity = dir * Pick(startSpeed);
    const float spin = Pick(angularVelocity);
    p.rotation = randomizeRotation3D ? Vector3(u(), u(), u()) * 360.f : Vector3(0, 0, Pick(startRotation));
    p.angularVelocity =
        randomizeRotation3D ? glm::normalize(Vector3(u(), u(), u()) + 0.1f) * spin : Vector3(0, 0, spin);
    p.color = Lerp(startColor, startColorMax, u());
    p.size = Pick(startSize);
    // The renderer divides age by lifetime, so it must stay above zero.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    m_particles.push_back(p);
}

void ParticleSystem::EmitOverTime(float from, float to) {
    if (rateOverTime <= 0.f) return;
    // Counted from the timeline, not accumulated, so rounding never loses a particle.
    auto emittedBy = [&](float t) { return int64_t(std::floor(double(t) * rateOverTime + 1e-4)); };
    // At rate 10, a step from 0.25 to 0.35 s gives floor(3.5) - floor(2.5) = 1 particle.
    const int64_t n = emittedBy(to) - emittedBy(from);
    const Vector3 origin = worldSpace() ? transform().position() : Vector3(0.f);
    for (int64_t i = 0; i < n; ++i) Spawn(origin);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts) {
        for (int c = 0; c < std::max(b.cycles, 1); ++c) {
            const float at = b.time + float(c) * b.interval;
            // The half-open window makes a burst on a step boundary fire in one step, not both.
            if (at >= from && at < to) {
                const int n = b.maxCount > b.minCount
                                  ? std::uniform_int_distribution<int>(b.minCount, b.maxCount)(m_rng)
                                  : b.minCount;
                Emit(n);
            }
        }
    }
}

void ParticleSystem::Move(float dt) {
    const Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_particles.end());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    // Moving first lets particles play out after emission ends, and keeps those born below at age
    // 0 until the next step.
    Move(dt);
    if (!isEmitting()) return;
    if (m_delay > 0.f) {
        // The delay uses up part of the step: 0.3 left in a 0.5 step leaves 0.2 for emission.
        const float used = std::min(m_delay, dt);
        m_delay -= used;
        dt -= used;
        if (dt <= 0.f) return;
    }
    float from = m_time, to = m_time + dt;
    if (!looping && from >= duration) {
        m_stopped = true;
        return;
    }
    if (!looping) to = std::min(to, duration);
    // A step across the loop end checks bursts in two windows: 4.9 to 5.2 with duration 5 covers
    // [4.9, 5) and [0, 0.2). The end time is wrapped later, because EmitOverTime needs it larger
    // than the start.
    if (looping && duration > 0.f && to >= duration) {
        EmitBursts(from, duration);
        EmitBursts(0.f, to - duration);
    } else {
        EmitBursts(from, to);
    }
    EmitOverTime(from, to);
    if (rateOverDistance > 0.f) {
        const Vector3 pos = transform().position();
        // The first step just records the position, as there is no distance to measure yet.
        // Fractions carry over: 0.3 units at rate 5 add 1.5, giving one particle and leaving 0.5.
        if (m_hasLastPosition) {
            m_distanceDebt += glm::length(pos - m_lastPosition) * rateOverDistance;
            while (m_distanceDebt >= 1.f) {
                Spawn(worldSpace() ? pos : Vector3(0.f));
                m_distanceDebt -= 1.f;
            }
        }
        m_lastPosition = pos;
        m_hasLastPosition = true;
    }
    m_time = to;
    if (looping && m_time >= duration && duration > 0.f) {
        m_time = std::fmod(m_time, duration);
    }
}

void ParticleSystem::Update() {
    if (!m_playing) return;
    Simulate(Time::deltaTime());
    if (m_stopped && m_particles.empty()) m_playing = false;
}

}  // namespace engine
