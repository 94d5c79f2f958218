// The whole game started on the headless host with the real assets: what is built, in which
// order the controllers wake, and how a malformed asset stops the start.
#include "GameSceneWorld.h"

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "analytics/abtest/ABTestController.h"
#include "devtools/cheat/CheatCodeController.h"
#include "engine/physics/Physics.h"
#include "framework/EventController.h"
#include "game/profile/DataController.h"
#include "gameplay/boss/BossLevelController.h"
#include "services/ads/AdsController.h"
#include "services/controller/ServicesController.h"
#include "services/notifications/NotificationController.h"
#include "ui/UIController.h"

namespace assemblytest {
namespace {

using StartUp = GameSceneWorld;

// A listener of another type and a null pointer both give false, since dynamic_cast turns either
// into null.
template <class T>
bool Is(IEventListener* listener) {
    return dynamic_cast<T*>(listener) != nullptr;
}

TEST_F(StartUp, TheRealAssetsBuildTheFirstLevelWithItsSpawnButtons) {
    Launch();
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(Player().level, 1);
    const LevelConfig& first = Play()->currentLevelConfig;
    EXPECT_FALSE(first.levelPrefab.name.empty());
    ASSERT_NE(Row(), nullptr);
    // Null entries and inactive buttons count as 0, so this is the number of buttons a player can
    // see.
    int shown = 0;
    for (const auto& button : Row()->listBtn)
        shown += button && button->gameObject().activeInHierarchy() ? 1 : 0;
    // Only ball kinds with a positive amount get a button: amounts of 10, 0 and 5 would make 2
    // kinds, and so 2 buttons shown.
    int kinds = 0;
    for (const BallConfig& ball : first.ballConfigs) kinds += ball.amount > 0 ? 1 : 0;
    EXPECT_EQ(shown, kinds);
    EXPECT_GT(CurrentLevel()->totalBall, 0);
    EXPECT_NE(Play()->mainCamera.Get(), nullptr);
    EXPECT_NE(Play()->physicMaterial, nullptr);
    EXPECT_EQ(engine::Physics::solverSettings(), engine::SolverSettings::Resting())
        << "the configured solver, which the level amounts are fitted under";
}

TEST_F(StartUp, ServicesThenProfileThenFlagsWakeBeforeTheFirstLevelIsBuilt) {
    // TryLaunch runs no frame, unlike Launch. That leaves the game between the awake walk and the
    // start step, which is the state checked below. An empty result means it started.
    ASSERT_FALSE(TryLaunch());
    // The walk order: the static container's controllers first, then the bus's own.
    const EventArray<IEventListener>& listeners = EventController::Instance()->Listeners();
    // The exact size is asserted first because the checks below index up to 8. A controller added
    // or removed changes this number and may shift the positions after it.
    ASSERT_EQ(listeners.Size(), 9u);
    EXPECT_TRUE(Is<Korvo::ServicesController>(listeners.At(0)));
    EXPECT_TRUE(Is<DataController>(listeners.At(1)));
    EXPECT_TRUE(Is<ABTestController>(listeners.At(2)));
    EXPECT_TRUE(Is<BossLevelController>(listeners.At(3))) << "before the game flow builds the level";
    EXPECT_TRUE(Is<GameController>(listeners.At(4)));
    EXPECT_TRUE(Is<UIController>(listeners.At(5))) << "after the game flow, to read the new level";
    EXPECT_TRUE(Is<Korvo::AdsController>(listeners.At(6)));
    EXPECT_TRUE(Is<Korvo::NotificationController>(listeners.At(7)));
    EXPECT_TRUE(Is<_KorvoModules::CheatCodeController>(listeners.At(8)))
        << "the test controller is left out: its object is inactive";
    ASSERT_NE(EventController::StaticObjects(), nullptr);
    // Objects in this scene outlive a scene load, which is what lets the static container's
    // controllers survive a reload.
    EXPECT_EQ(EventController::StaticObjects()->gameObject().scene(),
              &engine::SceneManager::DontDestroyScene());

    // After the awake walk: the configuration is published, the A/B controller read the
    // variant the services assigned, the flags are set; the level waits for the start step.
    EXPECT_FALSE(Config().levelDatabase.levelNormal.listLevel.empty());
    auto* services = Controllers::Get<Korvo::ServicesController>();
    auto* abTest = Controllers::Get<ABTestController>();
    // Each link is tested before the next is followed, and the assertion ends the test if one is
    // missing, so the next line can dereference them all.
    ASSERT_TRUE(services && services->isInitAwake && services->ABTest() && abTest && abTest->CurrentTest());
    EXPECT_EQ(abTest->CurrentValue(), services->ABTest()->GetValue(abTest->CurrentTest()->KeyName, -1));
    EXPECT_TRUE(Game().isBallHighRender);
    EXPECT_TRUE(Game().isHaveCheckLine2D);
    // The level is still missing after the awake walk, and a single frame is enough to build it.
    EXPECT_EQ(CurrentLevel(), nullptr);
    Frames(1);
    EXPECT_NE(CurrentLevel(), nullptr);
}

TEST_F(StartUp, AChosenStartLevelIsTheFirstOneBuilt) {
    ASSERT_FALSE(TryLaunch(AssetsDir(), 4));
    Frames(1);
    EXPECT_EQ(Player().level, 4);
    // The lookup is handed a local copy, so whatever it does with the index leaves the player's
    // profile alone.
    int indexShape = Player().indexShape;
    EXPECT_EQ(Play()->currentLevelConfig.levelPrefab,
              Config().GetLevelConfig(4, Game(), indexShape).levelPrefab);
}

TEST_F(StartUp, LoadingTheSceneAgainKeepsTheServicesAndBuildsOneBusAndOneRow) {
    Launch();
    // The controller's address and the template count are taken before the reload, so that
    // survival and duplication can be judged against them afterwards.
    auto* services = Controllers::Get<Korvo::ServicesController>();
    const size_t templatesBefore = engine::SceneManager::Templates().roots().size();
    engine::SceneManager::LoadScene(scene::GAME_SCENE);  // what the developers' reload key does
    Frames(2);
    EXPECT_EQ(Controllers::Get<Korvo::ServicesController>(), services) << "the static container's survive";
    EXPECT_EQ(engine::FindObjectsOfType<EventController>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<StaticObjectsContainer>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<BottomButtonGroup>().size(), 1u);
    ASSERT_NE(CurrentLevel(), nullptr);
    // Only templates with a spawn button at their root are counted. Building the row's designs a
    // second time would give 4 instead of 2, and the total compared below covers the other
    // templates too.
    int templates = 0;
    for (engine::GameObject* root : engine::SceneManager::Templates().roots())
        templates += root->GetComponent<ButtonSpawnBall>() ? 1 : 0;
    EXPECT_EQ(templates, 2) << "the row's two button designs, once";
    EXPECT_EQ(engine::SceneManager::Templates().roots().size(), templatesBefore) << "no template built twice";
}

/// A copy of the real assets with one file changed.
struct BrokenAssets {
    plumbix::test::TempDir dir;
    // Copies the whole asset tree, then parses, changes and rewrites the one file, so a start from
    // this directory differs from the real assets in that file alone.
    BrokenAssets(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        std::filesystem::copy(AssetsDir(), dir.Path(), std::filesystem::copy_options::recursive);
        // Parsing has to finish before the file is opened for writing, because opening it that way
        // empties it. The writing stream is a temporary, so it is closed before the constructor
        // returns.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir / file));
        change(j);
        std::ofstream(dir / file) << j.dump(2);
    }
};

TEST_F(StartUp, AMalformedAssetStopsTheStartNamingItsFileAndMember) {
    // `change` spoils one member of the parsed file, and `member` is the path by which the error
    // must name it, with array indices in brackets.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* member;
    };
    // The cases include a value of the wrong type (text for a price), a member that is absent and
    // a reference to a material called "Nowhere". Each must be reported by its own path, not just
    // by its file.
    const Case kCases[] = {
        // the game configuration
        {"config/shop.json", [](nlohmann::json& j) { j["themes"][2]["price"] = "lots"; }, "themes[2].price"},
        // the services configuration
        {"config/services.json", [](nlohmann::json& j) { j.erase("IsNoAds"); }, "IsNoAds"},
        // a template
        {"templates/balls.json", [](nlohmann::json& j) { j["balls"][0]["material"] = "Nowhere"; },
         "balls[0].material"},
        // the play area
        {"scene/play_area.json", [](nlohmann::json& j) { j["table"]["material"] = "Nowhere"; },
         "table.material"},
        {"scene/play_area.json", [](nlohmann::json& j) { j["camera"]["tapLayers"] = {"Balls"}; },
         "camera.tapLayers"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.member);
        BrokenAssets assets(c.file, c.change);
        const std::optional<std::string> error = TryLaunch(assets.dir.Path());
        ASSERT_TRUE(error);
        // The error must contain the full file path, the member and a colon after each, as in
        // "<dir>/config/shop.json: themes[2].price: ". The closing colon keeps a longer member
        // path from matching; the wording after it is left free.
        EXPECT_NE(error->find((assets.dir / c.file).string() + ": " + c.member + ": "), std::string::npos)
            << *error;
        // A failed start must leave both scenes empty, so the check comes before Stop, which could
        // clear them itself.
        EXPECT_TRUE(engine::SceneManager::ActiveScene().roots().empty()) << "nothing of the game is built";
        EXPECT_TRUE(engine::SceneManager::Templates().roots().empty()) << "no template is left behind";
        // Ends this attempt before the next case starts the same process object with other assets.
        Stop();
    }
}

}  // namespace
}  // namespace assemblytest
