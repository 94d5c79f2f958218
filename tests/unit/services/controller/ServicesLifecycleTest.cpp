/*
 * Checks what the services controller keeps, drops or repeats as the application pauses, resumes,
 * quits and starts again. The tests launch the controller under a bus, change its live service
 * data, send application notifications and then compare the events the recorder heard with what a
 * second store reads from the disk. Saved and unsaved changes are told apart by making one change
 * before a save and another after it. The other tests follow the one-second tick, the hand-over of
 * actions from a worker thread, and repeated initialisation.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/time/Time.h"
#include "framework/EventList.h"
#include "services/data/JsonDotNetModule.h"
#include "services/data/SecurePrefsDataModule.h"
#include "unit/services/controller/ServicesFixture.h"

namespace Korvo::test {
namespace {

using GamePlay = EventList::GamePlay;

struct ServicesLifecycleTest : ServicesFixture {
    /// The service data as stored on disk, read by a new store on the same file.
    std::string StoredServiceData() {
        // The shared store instance would also show writes that are still in memory, so a separate
        // one is opened on the file.
        engine::PreferenceStore fresh(dir / engine::PreferenceStore::FILE_NAME);
        JsonDotNetModule json;
        SecurePrefsDataModule secure(json, fresh);
        return secure.GetString(ServicesController::SERVICE_DATA_KEY, "");
    }
};

TEST_F(ServicesLifecycleTest, PauseSavesAndStopsRoutinesResumeOnlyStops) {
    Launch();
    host.Step();
    services->GetServiceData().isNoAds = true;
    engine::Application::NotifyPause(true);
    EXPECT_EQ(recorder->Count(GamePlay::STOP_COROUTINE), 1);
    // Comparing parsed JSON ignores the order of the fields and the spacing, but a renamed,
    // missing or extra field still fails.
    EXPECT_EQ(
        nlohmann::json::parse(StoredServiceData()),
        nlohmann::json::parse(R"({"isNoAds":true,"isNoAdsReward":false,"isInterFallbackForReward":false,)"
                              R"("timeCheckType":0,"dictCustomParams":null})"))
        << "durable, with the fields' names";

    // Changed after the pause has saved, so the disk keeps false until something saves again:
    // still false after the resume, true after the quit.
    services->GetServiceData().isNoAdsReward = true;
    engine::Application::NotifyPause(false);
    EXPECT_EQ(recorder->Count(GamePlay::STOP_COROUTINE), 2) << "resuming stops the drops too";
    EXPECT_EQ(nlohmann::json::parse(StoredServiceData())["isNoAdsReward"], false) << "resuming does not save";

    engine::Application::NotifyQuit();
    EXPECT_EQ(recorder->Count(GamePlay::STOP_COROUTINE), 3);
    EXPECT_EQ(nlohmann::json::parse(StoredServiceData())["isNoAdsReward"], true) << "quitting saves";
}

TEST_F(ServicesLifecycleTest, ServiceDataSurvivesANewProcessAndABrokenOneReadsAsNew) {
    Launch();
    services->GetServiceData().isInterFallbackForReward = true;
    engine::Application::NotifyPause(true);
    services->GetServiceData().isNoAds = true;  // after the save: lost with the process
    Relaunch();
    EXPECT_TRUE(services->GetServiceData().isInterFallbackForReward);
    EXPECT_FALSE(services->GetServiceData().isNoAds);

    // Valid JSON with a string where a bool belongs. It is written through the secure module, so
    // reading it back gets as far as the field's type before it fails.
    services->DataSecure().SetString(ServicesController::SERVICE_DATA_KEY, "{\"isNoAds\":\"yes\"}");
    // Relaunch() discards unsaved writes, so without this save the good record from before would
    // be read again.
    services->DataSecure().Save();
    Relaunch();
    EXPECT_FALSE(services->GetServiceData().isInterFallbackForReward) << "unreadable: a new record";
    EXPECT_TRUE(log.Contains("ServiceData"));
}

TEST_F(ServicesLifecycleTest, AfterTheDeveloperWipeTheQuitWritesNothingBack) {
    Launch();
    services->PushEvent("play_level", 1);
    // Puts a saved record on disk first, so that the empty store at the end proves a wipe and not
    // just that nothing was ever written.
    services->SaveData();
    services->dataWasReset = [] { return true; };
    engine::PreferenceStore::Instance().DeleteAll();
    engine::Application::NotifyQuit();

    engine::PreferenceStore fresh(dir / engine::PreferenceStore::FILE_NAME);
    EXPECT_TRUE(fresh.Keys().empty()) << "the wipe itself is durable and nothing came back";
}

TEST_F(ServicesLifecycleTest, OneSecondTicksInRealTime) {
    Launch();
    host.Run(0.9);
    EXPECT_EQ(recorder->Count(EventList::Service::COUNT_ONE_SEC), 0) << "the first tick comes after 1 s";
    engine::Time::SetTimeScale(0);  // game time stopped: the tick goes on
    // 0.9 + 3.2 = 4.1 s since the launch, which gives ticks at 1, 2, 3 and 4 s. Both stops lie 0.1
    // s away from a tick, so frame rounding cannot change the count.
    host.Run(3.2);
    EXPECT_EQ(recorder->Count(EventList::Service::COUNT_ONE_SEC), 4);
    for (const Heard& h : recorder->heard) {
        if (h.name == EventList::Service::COUNT_ONE_SEC) {
            EXPECT_EQ(h.sender, services);
        }
    }
}

TEST_F(ServicesLifecycleTest, TheDispatcherRunsOtherThreadsActionsOnTheNextFrame) {
    Launch();
    std::vector<std::string> ran;
    const std::thread::id main = std::this_thread::get_id();
    services->Dispatcher()->Enqueue([&] { ran.push_back("main"); });
    EXPECT_EQ(ran, std::vector<std::string>{"main"}) << "on the main thread: at once";

    std::thread::id ranOn;
    std::thread worker([&] {
        services->Dispatcher()->Enqueue([&] {
            ranOn = std::this_thread::get_id();
            ran.push_back("worker 1");
        });
        services->Dispatcher()->Enqueue([&] { ran.push_back("worker 2"); });
    });
    // Joining first guarantees that both actions are queued and that no other thread touches the
    // vector while it is read.
    worker.join();
    EXPECT_EQ(ran.size(), 1u) << "queued until the frame step";
    host.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker 1", "worker 2"}));
    EXPECT_EQ(ranOn, main);
}

TEST_F(ServicesLifecycleTest, BindingStartUpAndAwakeRunOnce) {
    Launch();
    IDataService* normal = &services->DataNormal();
    ISetUpSdkService* facebook = services->SetUpFacebook();
    IAdsService* ads = services->Ads();
    services->PushEvent("x", 1);
    services->Init();
    services->InitServices();
    services->BehaviourAwake();
    EXPECT_EQ(&services->DataNormal(), normal);
    EXPECT_EQ(services->SetUpFacebook(), facebook);
    EXPECT_EQ(services->Ads(), ads);
    services->PushEvent("x", 1);
    // The push before the repeated calls counted 1. Counters built anew by those calls would give
    // 1 again here instead of 2.
    EXPECT_EQ(EventHistory::Last("x")->params["count"], 2) << "the same counters";
}

}  // namespace
}  // namespace Korvo::test
