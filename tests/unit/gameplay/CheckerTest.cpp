/*
 * Checks how the line keeps track of the balls touching it and shows this by colour and shaking.
 * Contacts add the id of a ball to a list, exits and destroyed balls take it out, and the line is
 * red while the list holds an id. Some tests call the trigger handlers directly with loose
 * colliders, others rest a real ball on the line and let the frames report it. Flags and template
 * changes must come before the level is built and its first frame has run, because the set-up
 * reads them there.
 */
#include <gtest/gtest.h>

#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

struct CheckerTest : ::testing::Test {
    GameWorld world;
    Level* level = nullptr;
    Checker* checker = nullptr;

    // Called by the tests instead of a constructor, so each can first set its flags or change the
    // level template.
    void Build() {
        level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 3}}));
        checker = level->GetChecker();
        world.Frames(1);  // the set-up before the first frame
    }
    engine::Collider* Touching(const std::string& name, const char* tag = GameTags::BALL) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = tag;
        // Far from the line, so the only contacts are those a test reports by calling the
        // handlers.
        go->transform().SetPosition({10.f, 20.f, 0.f});
        return go->AddComponent<engine::SphereCollider>();
    }
    engine::MaterialPtr LineMaterial() {
        return checker->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    }
    engine::Color LineColor() { return checker->spriteRenderer->color; }
};

TEST_F(CheckerTest, TheLineStaysRedUntilTheLastBallLeaves) {
    Build();
    engine::Collider* a = Touching("a");
    engine::Collider* b = Touching("b");
    checker->OnTriggerStay(*a);
    checker->OnTriggerStay(*b);
    checker->OnTriggerStay(*a);  // known balls are kept once
    EXPECT_EQ(checker->listBallStayId.size(), 2u);
    EXPECT_EQ(LineMaterial(), world.redLine);
    checker->OnTriggerExit(*a);
    EXPECT_EQ(LineMaterial(), world.redLine);
    EXPECT_FALSE(checker->IsNoBallStay());
    checker->OnTriggerExit(*b);
    EXPECT_EQ(LineMaterial(), world.blackLine);
    EXPECT_TRUE(checker->IsNoBallStay());
}

TEST_F(CheckerTest, OnlyBallsCountAndUnknownIdsChangeNothing) {
    Build();
    engine::Collider* box = Touching("box", "Untagged");
    checker->OnTriggerStay(*box);
    EXPECT_TRUE(checker->IsNoBallStay());
    EXPECT_EQ(LineMaterial(), world.blackLine);
    engine::Collider* ball = Touching("ball");
    checker->OnTriggerStay(*ball);
    // An id that is not in the list; removing it must leave the real ball in place.
    checker->CheckAndRemoveBall(ball->gameObject().GetInstanceID() + 1000);
    // The box was never listed because of its tag, so its exit must not clear the line either.
    checker->OnTriggerExit(*box);
    EXPECT_EQ(checker->listBallStayId.size(), 1u);
    // A ball destroyed on the line is forgotten through its id.
    checker->CheckAndRemoveBall(ball->gameObject().GetInstanceID());
    EXPECT_TRUE(checker->IsNoBallStay());
    EXPECT_EQ(LineMaterial(), world.blackLine);
}

TEST_F(CheckerTest, TheTwoDimensionalLineTurnsRedOnlyWithItsFlag) {
    struct Case {
        bool flag2d;
        engine::Color whileTouching;
        const char* what;
    };
    const Case kCases[] = {
        {false, Checker().colorDefault, "2D flag off: the 2D line keeps its colour"},
        {true, engine::Color::Red(), "2D flag on: the 2D line turns red and back"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        world.game().isHaveCheckLine2D = c.flag2d;
        // The flag is read during set-up, so every row needs a new level, and the checker pointer
        // moves on to it.
        Build();
        ASSERT_TRUE(checker->spriteRenderer);
        EXPECT_TRUE(checker->checkLine2d->activeSelf());
        // The mesh line is hidden for both values of the flag: having a 2D line decides which line
        // is seen, the flag only whether it changes colour.
        EXPECT_FALSE(checker->GetComponent<engine::MeshRenderer>()->enabled());
        engine::Collider* ball = Touching("ball");
        checker->OnTriggerStay(*ball);
        EXPECT_EQ(LineColor(), c.whileTouching);
        checker->OnTriggerExit(*ball);
        EXPECT_EQ(LineColor(), checker->colorDefault);
    }
}

TEST_F(CheckerTest, SetUpKeepsTheTwoDimensionalLineAtItsAuthoredPlace) {
    // Done without Build, which would already run the first frame; the authored object and its
    // place must be read before the set-up replaces them.
    level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 1}}));
    checker = level->GetChecker();
    engine::GameObject* authored = checker->checkLine2d.Get();
    const Vector3 place = authored->transform().position();
    world.Frames(1);
    EXPECT_FALSE(authored->activeSelf());
    // After set-up the field refers to a different object under the checker, while the authored
    // one is only switched off. A pointer kept from before the first frame is therefore out of
    // date.
    ASSERT_NE(checker->checkLine2d.Get(), authored);
    EXPECT_TRUE(checker->checkLine2d->transform().IsChildOf(checker->transform()));
    EXPECT_NEAR(checker->checkLine2d->transform().position().y, place.y, 1e-4f);
    // The camera sits below and in front of the line, so the checker tilts.
    EXPECT_GT(std::abs(engine::math::EulerAngles(checker->transform().localRotation()).x), 0.1f);
}

TEST_F(CheckerTest, WithoutATwoDimensionalLineTheMeshLineStaysVisible) {
    engine::GameObject* templ = engine::SceneManager::Templates().FindRoot("Level A");
    // Changed on the template before Build, since the level is made from it. With no 2D line the
    // mesh line has to show the colour even though the flag is on.
    templ->GetComponentInChildren<Checker>(true)->checkLine2d = nullptr;
    world.game().isHaveCheckLine2D = true;
    Build();
    EXPECT_TRUE(checker->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(checker->spriteRenderer);
    engine::Collider* ball = Touching("ball");
    checker->OnTriggerStay(*ball);
    EXPECT_EQ(LineMaterial(), world.redLine);
}

TEST_F(CheckerTest, ResetColliderRefillsFromTheBallsStillOnTheLine) {
    Build();
    Ball* resting = world.PlaceBall(*level, BallSize::XL, {0.f, LINE_Y, 0.f}, false);
    // Held in place, so the ball keeps touching the line during the whole test.
    resting->rigidbody()->SetIsKinematic(true);
    world.Frames(3);
    ASSERT_EQ(checker->listBallStayId.size(), 1u);
    checker->ResetCollider();
    // Reset empties the list and restores the colour at once, although the ball is still there.
    // The contacts of the following frames bring it back, with no new entry onto the line needed.
    EXPECT_TRUE(checker->IsNoBallStay());
    EXPECT_EQ(LineMaterial(), world.blackLine);
    world.Frames(3);
    EXPECT_EQ(checker->listBallStayId.size(), 1u);
    EXPECT_EQ(LineMaterial(), world.redLine);
}

TEST_F(CheckerTest, ShakesWhileABallRestsAndSettlesWithinOneShakeAfter) {
    world.game().isHaveChecklineShake = true;
    Build();
    // Taken after Build, because the set-up may move the checker.
    const Vector3 rest = checker->transform().localPosition();
    Ball* resting = world.PlaceBall(*level, BallSize::XL, {0.f, LINE_Y, 0.f}, false);
    resting->rigidbody()->SetIsKinematic(true);
    float largest = 0.f;
    for (int i = 0; i < 30; ++i) {
        world.Frames(1);
        // The largest offset over 30 frames is kept, as a single frame could catch the shake near
        // its middle.
        largest = std::max(largest, glm::length(checker->transform().localPosition() - rest));
    }
    EXPECT_GT(largest, 0.f);
    EXPECT_LE(largest, Checker::SHAKE_STRENGTH + 1e-4f);
    resting->transform().SetPosition({0.f, 20.f, 0.f});
    // Long enough for the shake already under way to finish; the line must then be back at its
    // exact place with no offset left behind.
    world.Run(0.2);
    EXPECT_TRUE(checker->IsNoBallStay());
    EXPECT_NEAR(glm::length(checker->transform().localPosition() - rest), 0.f, 1e-5f);
}

}  // namespace
