/*
 * Checks how the row of spawn buttons adapts to a level's ball kinds: which buttons are made,
 * reused or hidden, and what ball, count, scale, interval and material they show. Tests call Init,
 * often twice on the same row, because the second call works on the buttons left by the first.
 * Settings are changed through the shared game and config objects before the Init that should see
 * them.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/time/Log.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "unit/gameplay/buttons/ButtonFixture.h"

namespace {

using flowtest::Balls;

class BottomButtonGroupTest : public buttontest::ButtonFixture {
  protected:
    BottomButtonGroup* row = nullptr;

    void SetUp() override {
        // The base sets up the routine scheduler and the ball templates, which the row's buttons
        // rely on, so it runs first.
        ButtonFixture::SetUp();
        engine::GameObject* rowObject = engine::GameObject::Create("BottomButtonGroup");
        row = rowObject->AddComponent<BottomButtonGroup>();
        // The two designs get different names, so a test can tell from the object's name which
        // template a button came from.
        row->btnPrefabOld = flowtest::MakeButtonTemplate("Button Old");
        row->btnPrefabV1 = flowtest::MakeButtonTemplate("Button V1");
        row->btnParent = &rowObject->transform();
    }

    static Korvo::Game& Game() { return _BaseBehaviour::Game(); }
    static GameConfig& Config() { return _BaseBehaviour::Config(); }
    void Init(std::vector<BallConfig> balls) { row->Init(flowtest::LevelOf("Level", std::move(balls))); }
    // at() throws on a bad index, so a row with too few buttons fails the test instead of reading
    // past the end.
    ButtonSpawnBall& Button(size_t i) { return *row->listBtn.at(i); }
    bool Shown(size_t i) { return Button(i).gameObject().activeSelf(); }
};

TEST_F(BottomButtonGroupTest, ButtonsAreReusedAndTheSurplusHiddenWithTheirOldBall) {
    Init({Balls(4, BallSize::XL), Balls(3, BallSize::L), Balls(2, BallSize::M), Balls(1, BallSize::S)});
    ASSERT_EQ(row->listBtn.size(), 4u);
    ButtonSpawnBall* fourth = &Button(3);

    // Three kinds after four: the first three buttons are filled anew, and the fourth is hidden
    // but keeps its object and its S ball.
    Init({Balls(5, BallSize::XL), Balls(6, BallSize::L), Balls(7, BallSize::M)});
    ASSERT_EQ(row->listBtn.size(), 4u);
    EXPECT_EQ(&Button(3), fourth);
    const int counts[] = {5, 6, 7};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(i));
        EXPECT_EQ(Button(i).ballCount, counts[i]);
        EXPECT_EQ(Button(i).ballCountTxt->text, std::to_string(counts[i]));
        EXPECT_EQ(Button(i).ball->id, int(i));
    }
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(Button(3).ball->ballSize, BallSize::S);
    // Hidden buttons are searched too; sizes no button shows give 0.
    EXPECT_EQ(row->GetIndex(BallSize::S), 3);
    EXPECT_EQ(row->GetIndex(BallSize::M), 2);
    EXPECT_EQ(row->GetBall(1), &Button(1).ball->transform());
    EXPECT_EQ(row->GetBall(4), nullptr);
}

TEST_F(BottomButtonGroupTest, GetIndexWithoutAMatchIsZero) {
    Init({Balls(1, BallSize::L), Balls(1, BallSize::M)});
    // No button shows S, so the answer is 0, although that button shows L. M at index 1 shows that
    // a real match is still found.
    EXPECT_EQ(row->GetIndex(BallSize::S), 0);
    EXPECT_EQ(row->GetIndex(BallSize::M), 1);
}

TEST_F(BottomButtonGroupTest, BallDropBossHidesKindsLeftWithoutBalls) {
    // Same level twice with only the boss type changed: the M kind with count 0 loses its button
    // in the ball drop boss and gets it back outside it.
    Game().bossType = BossType::BallDrop;
    Init({Balls(2, BallSize::XL), Balls(0, BallSize::M), Balls(1, BallSize::S)});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));

    // Outside the boss an empty kind keeps its button.
    Game().bossType = BossType::None;
    Init({Balls(2, BallSize::XL), Balls(0, BallSize::M), Balls(1, BallSize::S)});
    EXPECT_TRUE(Shown(1));
}

TEST_F(BottomButtonGroupTest, DisplayBallScaleFollowsTheRealBall) {
    struct Case {
        float maxBallScale, templateScale, expected;
    };
    // The scale is 120 * templateScale / maxBallScale: 1 / 2 gives 60, 0.8 / 0.8 gives 120 and 0.4
    // / 0.8 gives 60 again.
    const Case cases[] = {
        {2.f, 1.f, 60.f},     // half of the reference scale
        {0.8f, 0.8f, 120.f},  // the largest ball fills the display size
        {0.8f, 0.4f, 60.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateScale);
        Config().maxBallScale = c.maxBallScale;
        // Changed on the template before Init, since the button is the same one in later cases and
        // has to take its scale afresh each time.
        engine::SceneManager::Templates().FindRoot("Ball M")->transform().SetLocalScale(
            engine::Vector3(c.templateScale));
        Init({Balls(1, BallSize::M)});
        const engine::Vector3 scale = Button(0).ball->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, c.expected);
        EXPECT_FLOAT_EQ(scale.z, c.expected);
    }
}

TEST_F(BottomButtonGroupTest, IntervalComesFromTheBallTimesWithADefault) {
    // Only M has an entry, so XL falls back to 0.2.
    Config().ballTimeConfig.ballTimes = {BallTime{TemplateRef{"Ball M"}, 0.35f}};
    Init({Balls(1, BallSize::XL), Balls(1, BallSize::M)});
    EXPECT_FLOAT_EQ(Button(0).timeInterval, 0.2f);
    EXPECT_FLOAT_EQ(Button(1).timeInterval, 0.35f);
}

TEST_F(BottomButtonGroupTest, SecondDesignMakesOnlyNewButtons) {
    Init({Balls(1, BallSize::XL), Balls(1, BallSize::L)});
    // Switched between the two calls: the first two buttons are reused and keep the old design,
    // and only the third has to be made.
    Game().isUIv1 = true;
    Init({Balls(1, BallSize::XL), Balls(1, BallSize::L), Balls(1, BallSize::M)});
    EXPECT_EQ(Button(0).gameObject().name, "Button Old");
    EXPECT_EQ(Button(1).gameObject().name, "Button Old");
    EXPECT_EQ(Button(2).gameObject().name, "Button V1");
    EXPECT_EQ(Button(2).transform().parent(), row->btnParent.Get());
}

TEST_F(BottomButtonGroupTest, SkinChangeReachesOnlyShownButtons) {
    auto defaultXL = std::make_shared<engine::Material>();
    auto defaultL = std::make_shared<engine::Material>();
    AssetLibrary::AddMaterial("Default XL", defaultXL);
    AssetLibrary::AddMaterial("Default L", defaultL);
    Config().dataShop.materialBallDefault = {MaterialRef{"Default XL"}, MaterialRef{"Default L"}};
    Init({Balls(1, BallSize::XL), Balls(1, BallSize::L)});
    // Hides the L button, so the row now has one shown and one hidden button.
    Init({Balls(1, BallSize::XL)});
    auto marker = std::make_shared<engine::Material>();
    // Both balls get the same marker, so any button the skin change reaches shows by losing it.
    for (size_t i = 0; i < 2; ++i)
        Button(i).ball->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(marker);

    row->ChangeTextureBall();
    EXPECT_EQ(Button(0).ball->GetComponent<engine::MeshRenderer>()->sharedMaterial(), defaultXL);
    EXPECT_EQ(Button(1).ball->GetComponent<engine::MeshRenderer>()->sharedMaterial(), marker);
}

TEST_F(BottomButtonGroupTest, MissingButtonTemplateIsReportedNotCrashed) {
    // Without a template Init has to go on with an empty row and leave a log line that names the
    // cause.
    row->btnPrefabOld = nullptr;
    engine::Log::Capture log;
    Init({Balls(1, BallSize::XL)});
    EXPECT_TRUE(row->listBtn.empty());
    EXPECT_TRUE(log.Contains("button template"));
}

}  // namespace
