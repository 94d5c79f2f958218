/*
 * Checks how a ball decides that it has passed the line or is in the tube, how it is removed, and
 * which skin it wears. Each test gets its balls from a level, by spawning or placing them, then
 * advances the world and reads the ball, the level's list and the events recorded by world.flow.
 * Removal is deferred, so the tests run frames or seconds before they count its effects. The skin
 * tests set flags and player data first, because a ball takes its look while it is being made.
 */
#include <gtest/gtest.h>

#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

// Counts the undo notices of tapped balls. It becomes reachable through Controllers only once
// LocateController has run, which the tap test calls itself.
struct TrackingStub : BaseBehaviour, IController, IGameplayTracking {
    int taps = 0;
    void LocateController() override { Controllers::Add<TrackingStub>(this); }
    void PushTapBallUndo() override { ++taps; }
};

struct BallTest : ::testing::Test {
    GameWorld world;
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 2}, {BallSize::M, 2}}));

    /// Drops one ball and lets it settle at the bottom of the tube.
    Ball* SettledBall(int index = 0) {
        level->SpawnBall(index);
        world.Run(2.0);
        // A new ball goes to the end of the list, so the last entry is the one just spawned.
        return level->ListBalls().back();
    }
};

TEST_F(BallTest, PassesTheLineOnlyBelowTheHeightTheLineHadWhenItWasMade) {
    Ball* ball = SettledBall();
    ASSERT_TRUE(ball->IsTrigger());
    EXPECT_FLOAT_EQ(ball->posY(), LINE_Y);
    // Kinematic, so physics leaves the ball exactly where the test puts it.
    ball->rigidbody()->SetIsKinematic(true);
    ball->transform().SetPosition({0.f, LINE_Y, 0.f});  // at the height: not passed
    EXPECT_FALSE(ball->IsTrigger());
    ball->transform().SetPosition({0.f, LINE_Y - 0.01f, 0.f});
    EXPECT_TRUE(ball->IsTrigger());
    // Raising the line later does not move the height the ball compares with.
    level->RaiseChecker();
    // Above the remembered height but close to it. Comparing with the line's current position
    // could give a different answer now that the line has been raised.
    ball->transform().SetPosition({0.f, LINE_Y + 0.1f, 0.f});
    EXPECT_FALSE(ball->IsTrigger());
}

TEST_F(BallTest, ABallThatNeverTouchedTheLineHasNotPassedIt) {
    // Placed instead of dropped, so it has met no line on the way down and has no height to
    // compare with.
    Ball* ball = world.PlaceBall(*level, BallSize::M, {0.f, 1.f, 0.f}, true);
    EXPECT_FALSE(ball->IsTrigger());
}

TEST_F(BallTest, InTubeNeedsTubeWallsBothInFrontAndBehind) {
    Ball* inside = world.PlaceBall(*level, BallSize::S, {0.f, 3.f, 0.f}, false);
    Ball* outside = world.PlaceBall(*level, BallSize::S, {5.f, 3.f, 0.f}, false);
    // A wall in front of the ball but nothing within 5 units behind it.
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The layer makes this box count as a tube wall, which leaves the missing wall behind the ball
    // as the reason for the refusal.
    wall->layer = LAYER_TUBE;
    // One unit in front of the ball's centre. The box is 0.2 thick, so its near face is 0.9 away,
    // well within the 5 units.
    wall->transform().SetPosition({8.f, 3.f, 1.f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.f, 1.f, 0.2f});
    Ball* frontOnly = world.PlaceBall(*level, BallSize::S, {8.f, 3.f, 0.f}, false);
    world.Frames(1);
    EXPECT_TRUE(inside->IsInTube());
    EXPECT_FALSE(outside->IsInTube());
    EXPECT_FALSE(frontOnly->IsInTube());
}

TEST_F(BallTest, TapRemovalFollowsTheStateTheFlagsAndTheCharges) {
    struct Case {
        const char* what;
        StateGame state;
        bool tap, limited;
        int undoCount;
        bool removed, limitedEvent;
    };
    // Each refused row fails for one reason: the second has taps on and 5 charges, so only the
    // state stops it. Free taps work with 0 charges, while limited taps need at least one and also
    // raise their own event.
    const Case kCases[] = {
        {"tap removal off", StateGame::Play, false, false, 5, false, false},
        {"not in play", StateGame::GameEnd, true, false, 5, false, false},
        {"free taps", StateGame::Play, true, false, 0, true, false},
        {"limited taps, none left", StateGame::Play, false, true, 0, false, false},
        {"limited taps, one left", StateGame::Play, false, true, 1, true, true},
    };
    auto* tracking = engine::GameObject::Create("Tracking")->AddComponent<TrackingStub>();
    tracking->LocateController();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        world.flow->stateGame = c.state;
        // The world is shared by all rows, so events of the row before must go.
        world.flow->events.clear();
        world.game().isHaveTapToRemoveBall = c.tap;
        world.game().isHaveLimitedTapToRemoveBall = c.limited;
        world.game().undoCount = c.undoCount;
        // The stub's counter runs on through all rows, so only the difference belongs to this one.
        const int tapsBefore = tracking->taps;
        Ball* ball = SettledBall(1);
        // Balls that were not removed stay in the level for the later rows. The count is therefore
        // taken after this row's spawn and compared relatively.
        const size_t before = level->ListBalls().size();
        ball->OnTouch();
        // A removal comes with a later tween update, so counting straight after the touch would
        // miss it.
        world.Frames(2);
        EXPECT_EQ(level->ListBalls().size(), c.removed ? before - 1 : before);
        EXPECT_EQ(world.flow->Count(EventList::GamePlay::ON_LIMITED_TAP_REMOVE_BALL), c.limitedEvent ? 1 : 0);
        EXPECT_EQ(tracking->taps - tapsBefore, c.removed ? 1 : 0);
    }
}

TEST_F(BallTest, ASecondTapChangesNothing) {
    world.game().isHaveLimitedTapToRemoveBall = true;
    // Three charges would pay for a second removal, so it must be the ball itself that ignores the
    // second tap.
    world.game().undoCount = 3;
    Ball* ball = SettledBall();
    ball->OnTouch();
    ball->OnTouch();
    world.Frames(2);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::ON_LIMITED_TAP_REMOVE_BALL), 1);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 1);
}

TEST_F(BallTest, RemovalEventComesOnTheNextTweenUpdateNotAtOnce) {
    Ball* ball = SettledBall();
    ball->TapRemoveBall();
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
    world.Frames(1);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 1);
    EXPECT_EQ(world.flow->returned[0], 1);  // a main ball goes back to its button
}

TEST_F(BallTest, ClearTweenCancelsThePendingRemoval) {
    Ball* ball = SettledBall();
    // The delay leaves time to cancel. The run of 2 seconds below goes well past it, so a removal
    // that was still pending would have raised its event.
    ball->BallDestroy(1.f);
    ball->ClearTween();
    world.Run(2.0);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
    // The mark is set when removal is requested and ClearTween does not take it back, so
    // isDestroyed does not tell whether the event was sent.
    EXPECT_TRUE(ball->isDestroyed());
}

TEST_F(BallTest, RemovalDelayIgnoresTheTimeScale) {
    Ball* ball = SettledBall();
    // On scaled time a delay of 1 second would last 10. The event has to fall between 0.9 and 1.1
    // seconds of running time, which only an unscaled delay does.
    engine::Time::SetTimeScale(0.1f);
    ball->BallDestroy(1.f);
    world.Run(0.9);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
    world.Run(0.2);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 1);
}

// Stands in for the level generator and notes the ids of balls that report leaving the table.
struct FakeGenerator : engine::Behaviour, ILevelGenerate {
    std::vector<int> out;
    void DestroyBallOut(int id) override { out.push_back(id); }
};

TEST_F(BallTest, AGeneratorBallOnTheTableGoesAtOnceWithoutAnEvent) {
    auto* generator = engine::GameObject::Create("Generator")->AddComponent<FakeGenerator>();
    engine::GameObject* templ = engine::SceneManager::Templates().FindRoot(BALL_NAMES[2]);
    // The 2 given here is the id the generator must get back when the ball goes.
    Ball* ball = level->SpawnBallGenerateLevel(*templ->GetComponent<Ball>(), 2);
    ASSERT_TRUE(ball->isGenerate());
    // The reference turns empty when the ball is destroyed; the raw pointer must not be used after
    // the run below.
    engine::Ref<Ball> ref(ball);
    ball->transform().SetPosition({5.f, 1.f, 0.f});  // beside the tube, above the table
    world.Run(1.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(generator->out, std::vector<int>{2});
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
    EXPECT_TRUE(level->ListBalls().empty());
}

// ---- skins ---------------------------------------------------------------------------

struct BallSkinTest : BallTest {
    // The arrays are indexed by ball size, and a medium ball uses index 2 throughout these tests.
    engine::MaterialPtr defaults[4], shopBase, blurBase, packMaterial[4];
    engine::TexturePtr skinTextures[4];
    engine::MeshPtr skinMesh = engine::MeshFactory::Box();

    // Runs after the level member was built but before a test makes its ball, which is early
    // enough for the ball to find the config and the assets.
    void SetUp() override {
        DataShop& shop = world.config->dataShop;
        for (int s = 0; s < 4; ++s) {
            const std::string n = std::to_string(s);
            defaults[s] = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Default" + n);
            AssetLibrary::AddMaterial("Default" + n, defaults[s]);
            shop.materialBallDefault.push_back({"Default" + n});
            skinTextures[s] = std::make_shared<engine::Texture>(1, 1);
            // Named after skin 3 and the size, so a wrong skin or a wrong size leads to a
            // different texture.
            AssetLibrary::AddTexture("Skin3_" + n, skinTextures[s]);
            packMaterial[s] = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Pack" + n);
            AssetLibrary::AddMaterial("Pack" + n, packMaterial[s]);
        }
        shopBase = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "ShopBall");
        blurBase = std::make_shared<engine::Material>(engine::ShaderKind::Sprite, "ShopBlur");
        AssetLibrary::AddMaterial("ShopBall", shopBase);
        AssetLibrary::AddMaterial("ShopBlur", blurBase);
        AssetLibrary::AddMesh("SkinMesh", skinMesh);
        shop.materialBall = {"ShopBall"};
        shop.blurMaterialBall = {"ShopBlur"};
        // Valid skin ids are 0 to 3 and only 3 is filled in; the unknown-skin test uses 9 to fall
        // outside.
        shop.balls.resize(4);
        for (int s = 0; s < 4; ++s) shop.balls[3].listTexture.push_back({"Skin3_" + std::to_string(s)});
        shop.balls[3].meshModel = {"SkinMesh"};
        PakageBall pack;
        for (int s = 0; s < 4; ++s) pack.listMaterial.push_back({"Pack" + std::to_string(s)});
        // Two equal packs, so that index 1 exists.
        world.config->sizeBallConfig.pakageBalls = {pack, pack};
    }
    // Set the flags and the player's choice before calling this: the ball picks its skin while it
    // is being placed.
    Ball* MediumBall() { return world.PlaceBall(*level, BallSize::M, {5.f, 10.f, 0.f}, false); }
    static engine::MeshRenderer& Renderer(Ball* b) { return *b->GetComponent<engine::MeshRenderer>(); }
};

TEST_F(BallSkinTest, DefaultSkinTakesTheDefaultMaterialOfItsSize) {
    world.game().isHaveShop = true;
    Ball* ball = MediumBall();
    EXPECT_EQ(Renderer(ball).sharedMaterial(), defaults[2]);
}

TEST_F(BallSkinTest, ShopSkinIsAnInstanceWithTheTextureOfItsSize) {
    world.game().isHaveShop = true;
    world.player().idSelectBall = 3;
    Ball* ball = MediumBall();
    const engine::MaterialPtr skin = Renderer(ball).sharedMaterial();
    ASSERT_TRUE(skin);
    EXPECT_NE(skin, shopBase);
    EXPECT_EQ(skin->mainTexture(), skinTextures[2]);
    EXPECT_EQ(shopBase->mainTexture(), nullptr);  // the shared base is left alone
    // A second ball made with the same choice must not share the material, or changing one ball's
    // look would change the other's.
    EXPECT_NE(MediumBall()->lookMaterial(), skin) << "each ball has its own";
    EXPECT_EQ(ball->GetComponent<engine::MeshFilter>()->mesh, skinMesh);
    auto* blur = ball->blurMotion->GetComponent<engine::ParticleSystemRenderer>();
    // The blur particles carry the same texture, so the ball keeps its skin while it is drawn
    // blurred.
    EXPECT_EQ(blur->material().mainTexture(), skinTextures[2]);
}

TEST_F(BallSkinTest, ShapePackWinsOverTheShopSkin) {
    world.game().isHaveShop = true;
    world.game().isHaveShape = true;
    // A valid skin, so the pack wins by priority and not because the shop has nothing to offer.
    world.player().idSelectBall = 3;
    world.player().indexShape = 1;
    Ball* ball = MediumBall();
    EXPECT_EQ(Renderer(ball).sharedMaterial(), packMaterial[2]);
}

TEST_F(BallSkinTest, ShopOffWithASkinSelectedKeepsTheAuthoredMaterial) {
    world.player().idSelectBall = 3;
    Ball* ball = MediumBall();
    // The ball's template has no material in these tests, so null means that no skin was written
    // over it.
    EXPECT_EQ(Renderer(ball).sharedMaterial(), nullptr);
}

TEST_F(BallSkinTest, AnUnknownSkinIsLoggedNotCrashed) {
    world.game().isHaveShop = true;
    world.player().idSelectBall = 9;
    // Has to exist before the ball is made, since the message is logged during that call.
    engine::Log::Capture log;
    Ball* ball = MediumBall();
    EXPECT_TRUE(log.Contains("No ball skin 9"));
    EXPECT_EQ(Renderer(ball).sharedMaterial(), nullptr);
}

TEST_F(BallSkinTest, TrailFollowsTheBallScaleWhenSwitchedOn) {
    world.game().isHaveBallTrail = true;
    Ball* ball = MediumBall();
    EXPECT_TRUE(ball->ballTrail->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ball->ballTrail->startWidth, BALL_DIAMETERS[2]);
    // Trail and blur exclude each other: switching the blur on hides the trail, and the particle
    // size then comes from the ball's scale in the world.
    ball->ActiveBlurMotion(true);
    EXPECT_FALSE(ball->ballTrail->gameObject().activeSelf());
    EXPECT_TRUE(ball->blurMotion->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ball->blurMotion->startSize.max, ball->transform().lossyScale().x);
    EXPECT_FLOAT_EQ(ball->blurMotion->rateOverDistance, 0.25f);
}

}  // namespace
