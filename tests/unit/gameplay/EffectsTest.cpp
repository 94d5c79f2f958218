/*
 * Checks the remover that clears the balls within a sphere, the confetti, and the pooled effects
 * shown where a ball is removed. The remover first collects the balls its collider touches, then
 * removes them one after another and finally destroys itself, so its tests step through time and
 * look in between. References that turn empty show what has been destroyed. The effect tests
 * follow objects as they are switched on, played and handed back to their pool.
 */
#include <gtest/gtest.h>

#include "gameplay/ConfettiDirection.h"
#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

struct RangeRemovalTest : ::testing::Test {
    GameWorld world;
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 4}, {BallSize::S, 4}}));

    BallCheckRage* Remover() {
        // Created under the level, so destroying the level takes the remover along.
        return engine::Instantiate(*engine::SceneManager::Templates().FindRoot("Remover"),
                                   &level->transform())
            ->GetComponent<BallCheckRage>();
    }
    /// A listed ball held at `at`.
    Ball* Held(int index, const Vector3& at) {
        level->SpawnBall(index);
        Ball* ball = level->ListBalls().back();
        ball->rigidbody()->SetIsKinematic(true);
        ball->transform().SetPosition(at);
        return ball;
    }
};

TEST_F(RangeRemovalTest, NothingCollectedEndsAtOnceAndKeepsTheBallCount) {
    engine::Ref<BallCheckRage> remover(Remover());
    remover->RemoveBallInRage({0.f, 3.f, 0.f}, BallSize::L);
    EXPECT_TRUE(remover->colliderBall->enabled());
    EXPECT_FLOAT_EQ(remover->colliderBall->radius(), 0.9f);
    // Collecting is over by 0.55 seconds; the extra frame lets the destruction take effect.
    world.Run(0.55);
    world.Frames(1);
    EXPECT_FALSE(remover);
    // 4 + 4 balls as configured: nothing was collected, so nothing may be subtracted.
    EXPECT_EQ(level->totalBall, 8);
}

TEST_F(RangeRemovalTest, BossBallsInTheSphereGoTooAndCount) {
    level->SpawnBall(BallSize::S);  // a boss ball, not listed
    // A boss ball is missing from ListBalls, so it is looked up among the level's children.
    Ball* boss = level->gameObject().GetComponentsInChildren<Ball>().back();
    boss->rigidbody()->SetIsKinematic(true);
    boss->transform().SetPosition({0.f, 3.f, 0.f});
    Held(0, {0.f, 3.6f, 0.f});
    engine::Ref<Ball> bossRef(boss);
    Remover()->RemoveBallInRage({0.f, 3.2f, 0.f}, BallSize::XL);
    world.Run(3.0);
    EXPECT_FALSE(bossRef);
    // 8 minus the boss ball and the held one. Neither goes back to a button, as the empty return
    // list shows.
    EXPECT_EQ(level->totalBall, 6);
    EXPECT_TRUE(world.flow->returned.empty());
}

TEST_F(RangeRemovalTest, ABallGoneBeforeItsTurnIsSkippedAndStillNeeded) {
    engine::Ref<Ball> first(Held(1, {0.f, 3.f, 0.f}));
    Ball* second = Held(1, {0.f, 3.3f, 0.f});
    BallCheckRage* remover = Remover();
    remover->RemoveBallInRage({0.f, 3.1f, 0.f}, BallSize::XL);
    world.Run(0.55);
    // Confirms that both balls were collected before one disappears; otherwise the test would not
    // reach the skipped turn.
    ASSERT_EQ(remover->listKeyBall.size(), 2u);
    level->RemoveBall(second);  // fell out, say, before its turn
    world.Run(2.5);
    EXPECT_FALSE(first);
    // Only the first ball is counted, 8 - 1 = 7. The second left by another way, so the level
    // still needs it.
    EXPECT_EQ(level->totalBall, 7);
}

TEST_F(RangeRemovalTest, AnUnknownSizeIsReportedAndTheRemoverGoes) {
    // Leaves a single radius in the table, so the size L has no entry.
    world.config->ballEffectConfig.ballRemoveRage.sizeBall = {1.f};
    engine::Ref<BallCheckRage> remover(Remover());
    engine::Log::Capture log;
    remover->RemoveBallInRage({0.f, 3.f, 0.f}, BallSize::L);
    world.Frames(1);
    EXPECT_FALSE(remover);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(RangeRemovalTest, TheRemoverGoesWithItsLevel) {
    Held(1, {0.f, 3.f, 0.f});
    Remover()->RemoveBallInRage({0.f, 3.f, 0.f}, BallSize::XL);
    // Collecting has finished by now but no removal has been announced. Any step still waiting
    // would show up as an event in the 3 seconds after the level is gone.
    world.Run(0.7);
    engine::Destroy(&level->gameObject());
    world.Run(3.0);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
}

// ---- confetti and pooled effects ---------------------------------------------------------

struct EffectsTest : ::testing::Test {
    GameWorld world;
};

TEST_F(EffectsTest, ConfettiPlaysOneEmitterFromTheStartEachTime) {
    engine::GameObject* root = engine::GameObject::Create("ConfettiLeft");
    // Kept inactive while it is put together, so the component wakes only when all three emitters
    // are in place.
    root->SetActive(false);
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("Emitter" + std::to_string(i), &root->transform())
            ->AddComponent<engine::ParticleSystem>();
    auto* confetti = root->AddComponent<ConfettiDirection>();
    root->SetActive(true);
    ASSERT_EQ(confetti->confettiList.size(), 3u);
    for (auto& e : confetti->confettiList) EXPECT_FALSE(e->gameObject().activeSelf());

    // Gathers the emitters chosen over all rounds. If the three are equally likely, twelve equal
    // picks in a row have a chance of 1 in 177147.
    std::set<engine::ParticleSystem*> picked;
    for (int round = 0; round < 12; ++round) {
        confetti->StartEffect({1.f, 2.f, 3.f});
        int active = 0;
        for (auto& e : confetti->confettiList) {
            if (!e->gameObject().activeSelf()) continue;
            ++active;
            picked.insert(e.Get());
            EXPECT_EQ(e->transform().position(), Vector3(1.f, 2.f, 3.f));
            // An emitter picked again has already played for 0.2 seconds, so time 0 shows that it
            // was started afresh.
            EXPECT_FLOAT_EQ(e->time(), 0.f);
        }
        EXPECT_EQ(active, 1);
        world.Run(0.2);
    }
    EXPECT_GT(picked.size(), 1u);
    confetti->StopEffect();
    for (auto& e : confetti->confettiList) EXPECT_FALSE(e->gameObject().activeSelf());
}

TEST_F(EffectsTest, AutoDestroyHandsTheEffectBackToItsPoolAfterItsWait) {
    engine::GameObject* templ = engine::SceneManager::Templates().FindRoot("Bubble");
    engine::GameObject* effect = engine::ObjectPool::Take(*templ);
    EXPECT_EQ(engine::ObjectPool::FreeCount(*templ), 0);
    effect->GetComponent<AutoDestroy>()->ActiveAutoDestroy();
    // The checks at 0.45 and 0.55 seconds enclose the wait: still visible at the first, back in
    // the pool at the second.
    world.Run(0.45);
    EXPECT_TRUE(effect->activeSelf());
    world.Run(0.1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(engine::ObjectPool::FreeCount(*templ), 1);
    // The next taker gets the same object, so whoever keeps a pointer to a returned effect may see
    // it reused elsewhere.
    EXPECT_EQ(engine::ObjectPool::Take(*templ), effect);
}

TEST_F(EffectsTest, RemovalEffectsAppearAtTheBall) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    Ball* ball = world.PlaceBall(*level, BallSize::M, {0.5f, 2.f, 0.f}, false);
    // Called directly, so the effects are tested without the ball being removed.
    ball->CreateDestroyBallEffect();
    for (const char* name : {"Explode", "Bubble"}) {
        SCOPED_TRACE(name);
        engine::GameObject* templ = engine::SceneManager::Templates().FindRoot(name);
        EXPECT_EQ(engine::ObjectPool::FreeCount(*templ), 0);
        AutoDestroy* effect = nullptr;
        for (AutoDestroy* a : engine::FindObjectsOfType<AutoDestroy>())
            if (a->gameObject().name.find(name) != std::string::npos) effect = a;
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->transform().position(), Vector3(0.5f, 2.f, 0.f));
    }
    // Longer than the wait of the effect, which by then must be back in its pool.
    world.Run(0.6);
    EXPECT_EQ(engine::ObjectPool::FreeCount(*engine::SceneManager::Templates().FindRoot("Explode")), 1);
}

}  // namespace
