#pragma once
// Private to the physics module (the benchmarks' plain loop steps the same way).
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// Bullet's world stepped in substeps. Sleep timers advance once per whole step: a body
/// must be slow on the steps the game sees, not on every substep.
class SubstepWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Solver settings and substeps; every world of ours (and the plain yardstick) uses these.
    void Apply(const SolverSettings& s) {
        m_settings = s;
        m_settings.substeps = std::clamp(s.substeps, 1, 8);
        getSolverInfo().m_numIterations = std::max(1, s.iterations);
        getSolverInfo().m_erp2 = s.contactErp;
        getSolverInfo().m_warmstartingFactor = s.warmStart;
    }
    const SolverSettings& settings() const { return m_settings; }

    /// One step of `dt` seconds in substeps; `beforeSubstep(i, n)` runs ahead of each. In a
    /// `still` world (every moving body asleep, nothing pushed or carried) only the first
    /// substep does the per-body work; the others find contacts, as the broadphase and the
    /// triggers' contact points must see every substep to stay the same to the bit.
    template <class F>
    void Step(float dt, bool still, F&& beforeSubstep) {
        const int n = m_settings.substeps;
        const float sub = dt / float(n);
        for (int i = 0; i < n; ++i) {
            beforeSubstep(i, n);
            m_sleepStep = i == n - 1 ? dt : 0.f;
            m_contactsOnly = still && i > 0;
            stepSimulation(sub, 0, sub);
        }
        m_contactsOnly = false;
    }

  protected:
    void internalSingleStepSimulation(btScalar timeStep) override {
        if (!m_contactsOnly) return btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
        btDispatcherInfo& info = getDispatchInfo();
        info.m_timeStep = timeStep;
        info.m_stepCount = 0;
        info.m_debugDraw = getDebugDrawer();
        performDiscreteCollisionDetection();
        updateActivationState(timeStep);
    }
    void updateActivationState(btScalar timeStep) override {
        if (m_sleepStep > 0.f) btDiscreteDynamicsWorld::updateActivationState(m_sleepStep);
        (void)timeStep;
    }

  private:
    SolverSettings m_settings;
    float m_sleepStep = 0.f;
    bool m_contactsOnly = false;
};

}  // namespace engine
