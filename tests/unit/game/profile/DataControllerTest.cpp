/*
 * Drives the loading and saving of the player's profile through scenes that are started, stopped
 * and started again over one preference store. The fixture's hook puts DataController and then a
 * later controller under the bus, so the later one can note what is ready when it awakes. Tests
 * change the pooled profile, send a pause, a quit or an event, and then read the stored file
 * through a new store or relaunch and look at what was loaded. The services controller has to
 * awake before DataController: without it, nothing is loaded and saving leaves the stored profile
 * alone.
 */
#include "game/profile/DataController.h"

#include <gtest/gtest.h>

#include "framework/EventList.h"
#include "services/data/JsonDotNetModule.h"
#include "services/data/SecurePrefsDataModule.h"
#include "unit/services/controller/ServicesFixture.h"

namespace {

using Korvo::ServicesController;
using Korvo::test::ServicesFixture;

/// A later controller (the A/B application, the game flow): notes what it finds at its awake.
struct LaterController : BaseBehaviour, IController, IEventAwake {
    // These are recorded during the awake step because a check after Launch could not tell whether
    // the services and the profile were ready in time or only arrived later.
    bool sawServicesAwake = false;
    const PlayerSecret* sawProfile = nullptr;
    const GameConfig* sawConfig = nullptr;
    void LocateController() override {}
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override {
        auto* services = Controllers::Get<ServicesController>();
        sawServicesAwake = services && services->isInitAwake;
        // Find is used here, not Get, so that a profile nobody has loaded yet shows up as null,
        // which the start-up test checks for.
        sawProfile = Pool::Find<PlayerSecret>();
        sawConfig = Pool::Find<GameConfig>();
    }
};

/// The authored order under the bus: ServicesController, DataController, then the rest.
struct DataControllerTest : ServicesFixture {
    // Both point into the scene and are assigned anew whenever the hook runs; after a teardown
    // they must not be used until then.
    DataController* data = nullptr;
    LaterController* later = nullptr;
    // The fixture shares ownership, so the configuration outlives each scene. Its address can be
    // compared after a launch, and a test can edit it before one.
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();

    DataControllerTest() {
        // A marker value: the start-up test looks for "emptyConfig : 7" in the log, which shows
        // that this very configuration was used.
        config->emptyConfig.configData = 7;
        // The creation order is the awake order under test. The configuration is handed over here
        // because the later controller must already find it in the pool.
        addControllers = [this](engine::Transform& bus) {
            data = engine::GameObject::Create("Data", &bus)->AddComponent<DataController>();
            data->m_GameConfig = config;
            later = engine::GameObject::Create("Later", &bus)->AddComponent<LaterController>();
        };
    }
    // Looks the profile up on each call, because after a relaunch the pool holds the newly loaded
    // values.
    PlayerSecret& Profile() { return *Pool::Get<PlayerSecret>(); }
    /// The profile JSON as stored on disk, read by a new store on the same file ("" for none).
    std::string StoredProfile() {
        // A new store sees just what reached the file, so a value that was changed in memory but
        // never flushed does not pass for saved.
        engine::PreferenceStore fresh(dir / engine::PreferenceStore::FILE_NAME);
        Korvo::JsonDotNetModule json;
        Korvo::SecurePrefsDataModule secure(json, fresh);
        return secure.GetString(DataController::PLAYER_DATA_KEY, "");
    }
};

TEST_F(DataControllerTest, ServicesThenDataThenTheRestAtStartUp) {
    Launch();
    EXPECT_EQ(Controllers::Get<DataController>(), data);
    EXPECT_TRUE(later->sawServicesAwake);
    ASSERT_NE(later->sawProfile, nullptr) << "the profile is loaded before later awake steps";
    EXPECT_EQ(later->sawProfile->level, 1);
    EXPECT_EQ(later->sawConfig, config.get()) << "the scene's configuration is published";
    EXPECT_EQ(&_BaseBehaviour::Config(), config.get());

    // The first run: a new profile, normalised.
    const PlayerSecret& p = Profile();
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.highestLevel, 1);
    EXPECT_TRUE(p.IsPlayLevelFirstTime());
    EXPECT_EQ(p.lastVersion, engine::Application::version());
    EXPECT_EQ(StoredProfile(), "") << "nothing is written at load";

    // Launch has run the awake steps only; the start step, with its event and log lines, needs a
    // frame.
    host.Step();
    EXPECT_EQ(recorder->Count(EventList::NONE), 1) << "the start step raises NONE";
    EXPECT_TRUE(log.Contains("event none"));
    EXPECT_TRUE(log.Contains("emptyConfig : 7"));
}

TEST_F(DataControllerTest, AStoredProfileSurvivesPauseAndANewProcess) {
    Launch();
    host.Step();
    Profile().gold = 300;
    Profile().level = 12;
    Profile().idBallUnlock[4] = true;
    Profile().levelShowRate = {5};
    engine::Application::NotifyPause(true);
    EXPECT_EQ(recorder->Count(EventList::GamePlay::STOP_COROUTINE), 1)
        << "the services controller stops the drops";
    EXPECT_EQ(nlohmann::json::parse(StoredProfile())["gold"], 300) << "durable at the pause";

    Profile().gold = 999;  // after the save, never saved: lost with the process
    engine::Application::ResetForTests();
    Relaunch();
    EXPECT_EQ(Profile().gold, 300);
    EXPECT_EQ(Profile().level, 12);
    EXPECT_FALSE(Profile().IsPlayLevelFirstTime());
    // Ball 0 comes with every new profile, so the stored table holds it beside the unlocked ball
    // 4.
    EXPECT_EQ(Profile().idBallUnlock, (std::map<int, bool>{{0, true}, {4, true}}));
    EXPECT_EQ(Profile().levelShowRate, std::vector<int>{5});
    // The profile seen at awake is still the pooled one, so controllers may keep the pointer they
    // took there.
    EXPECT_EQ(later->sawProfile, &Profile());
}

TEST_F(DataControllerTest, WhichNoticesWriteTheProfile) {
    struct Case {
        const char* what;
        std::function<void()> notices;
        int gold;  // what the next launch reads
        bool isNoAds;
    };
    // Every case sets gold to 55 and isNoAds to true after the launch. Reading 55 and true back
    // means that the notice saved both the profile and the service data; 0 and false mean that
    // nothing was stored.
    const Case kCases[] = {
        {"no notice: nothing is written", [] {}, 0, false},
        {"pause", [] { engine::Application::NotifyPause(true); }, 55, true},
        {"resume writes nothing",
         [this] {
             // The pause stores 55 and true. Both values are then changed, so a resume that saved
             // would make the next launch read 0 and false.
             engine::Application::NotifyPause(true);
             Profile().gold = 0;  // changed while paused
             services->GetServiceData().isNoAds = false;
             engine::Application::NotifyPause(false);
         },
         55, true},
        {"quit", [] { engine::Application::NotifyQuit(); }, 55, true},
        // A desktop crash sends no pause: gold paid or spent is kept at the next frame.
        {"a gold change, then a frame",
         [this] {
             // The event only announces a change: gold stays 55, not 60. The save is due by the
             // next frame, hence the step before the relaunch.
             EventController::RaiseEvent(EventList::GamePlay::GAME_ADD_GOLD, EventParam(nullptr, 5));
             host.Step();
         },
         55, true},
        {"a skin or theme change, then a frame",
         [this] {
             EventController::RaiseEvent(EventList::GamePlay::RESET_MODEL, EventParam(nullptr, 1));
             host.Step();
         },
         55, true},
        {"a level end's save writes the service data with the profile", [this] { data->SaveData(); }, 55,
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::Application::ResetForTests();
        Launch();
        host.Step();
        Profile().gold = 55;
        services->GetServiceData().isNoAds = true;
        c.notices();
        engine::Application::ResetForTests();
        Relaunch();
        EXPECT_EQ(Profile().gold, c.gold);
        EXPECT_EQ(services->GetServiceData().isNoAds, c.isNoAds);
        TearDownScene();
        // The wipe is also saved to disk, so the next case starts as a first run and cannot pass
        // on values left by this one.
        engine::PreferenceStore::Instance().DeleteAll();
        engine::PreferenceStore::Instance().Save();
    }
}

TEST_F(DataControllerTest, TheDeveloperResetStopsTheSave) {
    Launch();
    Profile().gold = 40;
    data->SaveData();
    Profile().gold = 41;
    // The first save proves that 40 is stored in the normal way; with the flag on, the second must
    // leave it there instead of writing 41.
    Pool::Get<Korvo::Game>()->isDebugReset = true;
    data->SaveData();
    EXPECT_EQ(nlohmann::json::parse(StoredProfile())["gold"], 40);

    // The wipe-and-quit command: nothing comes back, the next launch is a first run.
    engine::PreferenceStore::Instance().DeleteAll();
    // The flag is still on, so the save at quit must not write the profile in memory back into the
    // emptied store.
    engine::Application::NotifyQuit();
    EXPECT_EQ(StoredProfile(), "");
    engine::Application::ResetForTests();
    Relaunch();
    EXPECT_EQ(Profile().gold, 0);
    EXPECT_EQ(Profile().level, 1);
}

TEST_F(DataControllerTest, ADamagedStoredLevelIsRaisedToOne) {
    Launch();
    Profile().level = -3;
    Profile().highestLevel = 0;
    Profile().gold = 8;
    data->SaveData();
    Relaunch();
    EXPECT_EQ(Profile().level, 1);
    EXPECT_EQ(Profile().highestLevel, 1);
    EXPECT_EQ(Profile().gold, 8);
}

TEST_F(DataControllerTest, AForgedProfileIsPutBackInRangeWithAWarning) {
    // Four balls make 0 to 3 the valid ids, so ball 9 is out of range. Three themes make id 2
    // valid, so that case fails on ownership alone.
    config->dataShop.balls.resize(4);
    config->dataShop.themes.resize(3);
    struct Case {
        const char* field;
        std::function<void(PlayerSecret&)> forge;
        std::function<bool(const PlayerSecret&)> fixed;
    };
    const Case kCases[] = {
        {"level", [](PlayerSecret& p) { p.level = 2147483647; },
         [](const PlayerSecret& p) { return p.level == 1; }},
        {"highestLevel", [](PlayerSecret& p) { p.highestLevel = 2147483647; },
         [](const PlayerSecret& p) { return p.highestLevel == p.level; }},
        {"gold", [](PlayerSecret& p) { p.gold = -5; }, [](const PlayerSecret& p) { return p.gold == 0; }},
        {"idBallUnlock",
         [](PlayerSecret& p) {
             p.idBallUnlock = {{9, true}};
         },
         [](const PlayerSecret& p) {
             // The unknown id 9 is dropped and ball 0, which the forged table had lost, is
             // unlocked again.
             return p.idBallUnlock == std::map<int, bool>{{0, true}};
         }},
        {"idSelectTheme", [](PlayerSecret& p) { p.idSelectTheme = 2; },  // in the shop, never bought
         [](const PlayerSecret& p) { return p.idSelectTheme == 0; }},
        {"giftProgress", [](PlayerSecret& p) { p.giftProgress = 7; },
         [](const PlayerSecret& p) { return p.giftProgress == 0; }},
        {"indexShape", [](PlayerSecret& p) { p.indexShape = 2; },
         [](const PlayerSecret& p) { return p.indexShape == 0; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.field);
        Launch();
        Profile().gold = 8;
        Profile().level = 4;
        // Forging comes after the good values are set, so each case damages one field and the
        // others can show that they survive.
        c.forge(Profile());
        data->SaveData();
        // Cleared between the save and the relaunch, so the warning found below must come from
        // loading.
        log.Clear();
        Relaunch();
        EXPECT_TRUE(c.fixed(Profile()));
        EXPECT_TRUE(log.Contains(std::string("stored profile: ") + c.field)) << "the warning names the field";
        // The gold case is left out because its own repair sets gold to 0.
        if (std::string(c.field) != "gold") EXPECT_EQ(Profile().gold, 8) << "the rest is kept";
        TearDownScene();
    }
}

TEST_F(DataControllerTest, WithoutTheServicesControllerNothingIsLoadedOrOverwritten) {
    Launch();
    Profile().gold = 70;
    data->SaveData();
    TearDownScene();

    engine::GameObject* busObj = engine::GameObject::Create("Bus");
    // The bus stays inactive while it is put together, so the awake steps run at SetActive(true),
    // with the event controller and the data controller in place and no services controller.
    busObj->SetActive(false);
    busObj->AddComponent<EventController>();
    data = engine::GameObject::Create("Data", &busObj->transform())->AddComponent<DataController>();
    busObj->SetActive(true);
    EXPECT_TRUE(log.Contains("the services controller is not registered"));
    EXPECT_EQ(Profile().level, 1) << "a usable new profile";
    Profile().gold = 1;
    data->SaveData();
    // The save must do nothing, because this profile was never loaded: writing it would replace
    // the stored 70 gold with 1.
    EXPECT_EQ(nlohmann::json::parse(StoredProfile())["gold"], 70) << "the stored profile is kept";
}

}  // namespace
