/*
 * Checks how particles are born, live and die, and how particles and trails show up in the frame
 * record. Most tests step ParticleSystem::Simulate by hand with chosen times, so the counts can be
 * worked out exactly; the drawing test runs whole frames and reads Renderer::lastFrame. Make()
 * gives an emitter that emits nothing by itself and has a fixed seed, and the tests add the bursts
 * or rate they need.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

struct ParticleTest : test::RenderFixture {
    ParticleSystem* Make(bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Confetti");
        // Inactive while it is set up, so that playOnAwake and the seed are in place when
        // activation at the end can start it.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        go->AddComponent<ParticleSystemRenderer>();
        ps->playOnAwake = playOnAwake;
        ps->rateOverTime = 0;
        ps->looping = false;
        ps->duration = 1;
        ps->startLifetime = {0.5f, 1.f};
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 42;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, BurstsEmitOnceAndParticlesDieAtTheEndOfTheirLives) {
    ParticleSystem* ps = Make();
    ps->bursts = {{0.f, 30, 30, 1, 0.f}};
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 30);
    // Now at 0.4 s, under the shortest life. The next step reaches 1.1 s, when even a particle
    // born at the end of the first 0.1 s step has had the longest life of 1 s.
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 30) << "shortest life is 0.5 s";
    ps->Simulate(0.7f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    // Each run makes its own emitter with the same seed, and the lambda returns the particles by
    // value, so the two results are separate copies.
    auto run = [&] {
        ParticleSystem* ps = Make();
        ps->rateOverTime = 50;
        ps->startSpeed = {1.f, 4.f};
        ps->Play();
        // 50 per second over steps of 0.02 s is one particle a step, ten in all.
        for (int i = 0; i < 10; ++i) ps->Simulate(0.02f);
        return ps->particles();
    };
    const auto a = run(), b = run();
    // Pinning the count keeps two empty lists from passing as equal.
    ASSERT_EQ(a.size(), 10u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST_F(ParticleTest, StopClearAndRestart) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 100;
    ps->looping = true;
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 10);
    // Without an argument Stop ends emission only. The ten particles are at most 0.2 s old at the
    // next check, well under the shortest life of 0.5 s.
    ps->Stop();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 10) << "stopping keeps the living ones";
    EXPECT_FALSE(ps->isEmitting());
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    ps->Simulate(0.25f);
    ps->SetTime(0);
    EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST_F(ParticleTest, ActivatingAPlayOnAwakeEmitterPlaysItFromTheStart) {
    ParticleSystem* ps = Make(true);
    EXPECT_TRUE(ps->isPlaying());
    // The emitter is already playing, but no time has been simulated yet, so a burst at time 0
    // still goes off.
    ps->bursts = {{0.f, 5, 5, 1, 0.f}};
    ps->Simulate(0.1f);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject().SetActive(true);
    // Five again shows a restart from time 0: an emitter resuming at 0.1 s would have passed the
    // burst and stayed empty.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleTest, ParticlesAndTrailsAreDrawnAsSprites) {
    MakeCamera("Cam", 0);
    ParticleSystem* ps = Make();
    ps->bursts = {{0.f, 3, 3, 1, 0.f}};
    ps->startSpeed = 0.f;
    ps->Play();
    GameObject* ball = GameObject::Create("Trail");
    auto* trail = ball->AddComponent<TrailRenderer>();
    // Long enough to keep the points of the five frames below, short enough for them to expire
    // during the one-second run later.
    trail->time = 0.5f;
    for (int i = 0; i < 5; ++i) {
        // The first position is where the ball already stands, so five frames make four moves.
        ball->transform().SetPosition({float(i) * 0.2f, 0, 0});
        Frame();
    }
    EXPECT_GE(trail->positionCount(), 4);
    // A reference into the last frame's record, used only until the next frame runs; the later
    // checks fetch the record again.
    const CameraRecord& cam = Renderer::lastFrame().cameras.at(0);
    ASSERT_NE(cam.Find("Confetti"), nullptr);
    EXPECT_EQ(cam.Find("Confetti")->pass, RenderPass::Sprite);
    ASSERT_NE(cam.Find("Trail"), nullptr);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    host.Run(1.0);  // the object stands still: old points expire
    EXPECT_LE(trail->positionCount(), 1);
    EXPECT_EQ(Renderer::lastFrame().cameras.at(0).Find("Trail"), nullptr) << "a trail at rest is not drawn";
    ball->transform().SetPosition({1.2f, 0, 0});
    Frame();
    EXPECT_NE(Renderer::lastFrame().cameras.at(0).Find("Trail"), nullptr) << "moving again, it is";
}

}  // namespace
