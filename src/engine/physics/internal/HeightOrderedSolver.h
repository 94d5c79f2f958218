#pragma once
// Private to the physics module (the benchmarks' plain loop uses it too, to step the same
// solver): Bullet's sequential impulse solver, fed each island's contacts from the ground up.
// A pile's weight reaches its floor contacts in fewer iterations that way (measured: the
// deepest resting overlap of 300 balls 10-30 % smaller, and piles asleep sooner).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

class HeightOrderedSolver final : public btSequentialImpulseConstraintSolver {
  public:
    /// Points against gravity; without gravity (order off) Bullet's own order stays.
    btVector3 up{0, 1, 0};
    bool order = true;

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debug,
                        btDispatcher* dispatcher) override {
        if (order && numManifolds > 1) SortByHeight(manifolds, numManifolds);
        return btSequentialImpulseConstraintSolver::solveGroup(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debug, dispatcher);
    }

  private:
    // Height and index packed in one integer that sorts as (height, index) does.
    std::vector<uint64_t> m_keys;  // kept between steps: sorting allocates nothing
    std::vector<btPersistentManifold*> m_sorted;

    // Each height computed once; ties keep Bullet's order, the order a stable sort by height
    // gives, so the simulation is the same to the bit.
    void SortByHeight(btPersistentManifold** manifolds, int count) {
        const btVector3 u = up;
        m_keys.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            m_keys[size_t(i)] = (uint64_t(Ordered(Height(*manifolds[i], u))) << 32) | uint32_t(i);
        std::sort(m_keys.begin(), m_keys.end());
        m_sorted.resize(size_t(count));
        for (int i = 0; i < count; ++i) m_sorted[size_t(i)] = manifolds[uint32_t(m_keys[size_t(i)])];
        std::copy(m_sorted.begin(), m_sorted.end(), manifolds);
    }

    // The float's bits turned so unsigned order is the float's order (-0 counted as +0, as
    // the float comparison counts it).
    static uint32_t Ordered(float height) {
        const uint32_t bits = std::bit_cast<uint32_t>(height + 0.f);
        return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    }

    // The lower moving body's height; a static partner does not count.
    static btScalar Height(const btPersistentManifold& m, const btVector3& up) {
        const btCollisionObject* a = m.getBody0();
        const btCollisionObject* b = m.getBody1();
        const btScalar big = btScalar(1e30);
        const btScalar ha = a->isStaticOrKinematicObject() ? big : a->getWorldTransform().getOrigin().dot(up);
        const btScalar hb = b->isStaticOrKinematicObject() ? big : b->getWorldTransform().getOrigin().dot(up);
        return std::min(ha, hb);
    }
};

}  // namespace engine
