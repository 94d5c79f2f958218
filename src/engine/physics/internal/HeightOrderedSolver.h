#pragma once
// Private to the physics module (the benchmarks' plain loop uses it too, to step the same
// solver): Bullet's sequential impulse solver, fed each island's contacts from the ground up.
// A pile's weight reaches its floor contacts in fewer iterations that way (measured: the
// deepest resting overlap of 300 balls 10-30 % smaller, and piles asleep sooner).
#include <btBulletDynamicsCommon.h>

#include <algorithm>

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
        if (order && numManifolds > 1) {
            const btVector3 u = up;
            std::stable_sort(manifolds, manifolds + numManifolds,
                             [&u](const btPersistentManifold* x, const btPersistentManifold* y) {
                                 return Height(*x, u) < Height(*y, u);
                             });
        }
        return btSequentialImpulseConstraintSolver::solveGroup(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debug, dispatcher);
    }

  private:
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
