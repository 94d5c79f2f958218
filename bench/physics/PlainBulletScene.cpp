/*
 * Builds a twelve-sided tube with a floor and a set of balls directly from Bullet objects, then
 * steps them and reads them back. The constructor fills Impl, which owns the world, the shapes and
 * the bodies for the whole life of the scene. Step advances that world, and ReadPoses copies the
 * ball centres out in the order the balls were passed in. The functions that combine two surfaces'
 * materials are process-wide Bullet globals, so Step sets them anew each time.
 */
#include "PlainBulletScene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/HeightOrderedSolver.h"
#include "engine/physics/internal/SubstepWorld.h"

namespace bench {
namespace {

// Bullet's default multiplies the two frictions: 0.1 against 0.1 would give 0.01, where the
// average keeps 0.1.
btScalar Average(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar AverageRolling(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRollingFriction() + b->getRollingFriction());
}
btScalar AverageSpinning(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getSpinningFriction() + b->getSpinningFriction());
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

// Tube and balls share these values, so averaging a contact's two sides returns the same numbers.
void SetMaterial(btRigidBody& b) {
    b.setFriction(0.1f);
    b.setRollingFriction(0.01f);
    b.setSpinningFriction(0.01f);
    b.setRestitution(0.f);
}

}  // namespace

// Member order matters: destruction runs backwards, so bodies go before the shapes they point to,
// and the world before the solver, broadphase, dispatcher and configuration it uses.
struct PlainBulletScene::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    // The wrapper's solver order, substeps and solver settings: the same scene stepped the
    // same way, so the comparison measures the wrapper alone.
    engine::HeightOrderedSolver solver;
    engine::SubstepWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> balls;

    ~Impl() {
        // The bodies are destroyed before the world, so they must leave it here while both still
        // exist.
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

PlainBulletScene::PlainBulletScene(const std::vector<Ball>& balls, float innerRadius, float height,
                                   float wall, bool neverSleep, const engine::SolverSettings& solver)
    : m_impl(std::make_unique<Impl>()) {
    Impl& w = *m_impl;
    w.world.setGravity(btVector3(0, -9.81f, 0));
    w.world.Apply(solver);
    w.solver.order = solver.lowestFirst;
    // Bounding boxes are then refreshed only for active bodies, which spares the static tube and
    // sleeping balls.
    w.world.setForceUpdateAllAabbs(false);

    // Tube: 12 walls around the axis and a thick floor, one static compound.
    auto tube = std::make_unique<btCompoundShape>(true, 13);
    const int sides = 12;
    const float half = 3.14159265f / float(sides);
    // The inner radius reaches to the middle of a flat wall, so corners lie further out: radius 2
    // gives 2 / cos(15°) = 2.07 and an edge of about 1.07.
    const float corner = innerRadius / std::cos(half);
    const float edge = 2.f * corner * std::sin(half);
    for (int i = 0; i < sides; ++i) {
        const float a = 2.f * half * float(i + 1);  // middle of the wall between two corners
        // Bullet takes half extents. The extra wall thickness in the width makes neighbouring
        // boxes overlap, which closes the wedge-shaped gaps outside the corners.
        auto box = std::make_unique<btBoxShape>(btVector3(0.5f * (edge + wall), 0.5f * height, 0.5f * wall));
        // The margin shrinks for walls thinner than 0.2: a wall of 0.1 gets 0.02, while one of 0.5
        // is capped at 0.04.
        box->setMargin(std::min(0.04f, 0.5f * wall * 0.4f));
        const float d = innerRadius + 0.5f * wall;
        // This yaw turns the box's z axis, its thin side, to point outwards along (cos a, 0, sin
        // a).
        btTransform t(btQuaternion(btVector3(0, 1, 0), -a + 3.14159265f * 0.5f),
                      btVector3(d * std::cos(a), 0.5f * height, d * std::sin(a)));
        tube->addChildShape(t, box.get());
        w.shapes.push_back(std::move(box));
    }
    const float outer = innerRadius + wall;
    auto floor = std::make_unique<btBoxShape>(btVector3(outer, 0.25f, outer));
    floor->setMargin(0.04f);
    // Half a height of 0.25 centred at -0.25 puts the floor's top at y = 0, where the walls begin.
    tube->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.25f, 0)), floor.get());
    w.shapes.push_back(std::move(floor));
    // Zero mass makes the body static.
    btRigidBody::btRigidBodyConstructionInfo tubeInfo(0.f, nullptr, tube.get());
    auto tubeBody = std::make_unique<btRigidBody>(tubeInfo);
    SetMaterial(*tubeBody);
    w.world.addRigidBody(tubeBody.get());
    w.bodies.push_back(std::move(tubeBody));
    w.shapes.push_back(std::move(tube));

    for (const Ball& b : balls) {
        auto sphere = std::make_unique<btSphereShape>(b.radius);
        btVector3 inertia;
        sphere->calculateLocalInertia(1.f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, sphere.get(), inertia);
        info.m_startWorldTransform =
            btTransform(btQuaternion(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w),
                        btVector3(b.position.x, b.position.y, b.position.z));
        auto body = std::make_unique<btRigidBody>(info);
        SetMaterial(*body);
        body->setDamping(0.f, 0.05f);
        // Continuous collision starts once a ball moves more than half its radius in a step: for
        // radius 0.2 that is 0.1, swept with a sphere of 0.18.
        body->setCcdMotionThreshold(0.5f * b.radius);
        body->setCcdSweptSphereRadius(0.9f * b.radius);
        // Bullet counts a body towards sleep only while its speed is below the threshold, and no
        // speed is below zero.
        body->setSleepingThresholds(neverSleep ? 0.f : 1.2f, neverSleep ? 0.f : 1.5f);
        w.world.addRigidBody(body.get());
        w.balls.push_back(body.get());
        w.bodies.push_back(std::move(body));
        w.shapes.push_back(std::move(sphere));
    }
}

PlainBulletScene::~PlainBulletScene() = default;

void PlainBulletScene::Step(float dt) {
    gCalculateCombinedFrictionCallback = &Average;
    gCalculateCombinedRollingFrictionCallback = &AverageRolling;
    gCalculateCombinedSpinningFrictionCallback = &AverageSpinning;
    gCalculateCombinedRestitutionCallback = &AverageBounce;
    m_impl->world.Step(dt, false, [](int, int) {});
}

// Only positions are copied, not rotations. Passing the same vector again reuses its storage.
void PlainBulletScene::ReadPoses(std::vector<engine::Vector3>& out) const {
    out.resize(m_impl->balls.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const btVector3& p = m_impl->balls[i]->getWorldTransform().getOrigin();
        out[i] = engine::Vector3(p.x(), p.y(), p.z());
    }
}

}  // namespace bench
