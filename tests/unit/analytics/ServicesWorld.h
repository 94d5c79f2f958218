#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "analytics/AnalyticsBindings.h"
#include "analytics/abtest/ABTestController.h"
#include "analytics/abtest/ABTestTermination.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServicesController.h"
#include "services/time/TimeServerModule.h"
#include "support/TestHost.h"
#include "unit/analytics/AnalyticsFixture.h"

namespace Korvo::test {

/// Hears every event raised on the bus.
struct EventHeard : BaseBehaviour, IController, IEventListener {
    std::vector<std::string> heard;
    void LocateController() override {}
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam) override { heard.push_back(gameEvent); }
};

/// The start of the game as far as analytics go: a bus with the services controller (with
/// the real sinks and A/B module bound), then the A/B controller, on the virtual clock, in a
/// fresh data dir. The time server points at a closed local port.
struct ServicesWorld : AnalyticsFixture {
    ::test::TestHost host;
    ServicesController* services = nullptr;
    ABTestController* abTest = nullptr;
    EventHeard* heard = nullptr;

    ServicesWorld() {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Settings::Set("app.headless", "true");
        engine::Settings::Set(TimeServerModule::HOST_SETTING, "http://127.0.0.1:9");
        engine::RoutineScheduler::Install(host.loop);
        host.loop.Add(engine::FramePhase::PollInput, [] { engine::MainThreadQueue::Main().Drain(); });
        InstallAnalyticsBindings();
    }
    ~ServicesWorld() override {
        TearDownScene();
        engine::RoutineScheduler::ResetForTests();
        ServiceBindings::Reset();
        EventHistory::Clear();
        ABTestController::SetUIRefresh(nullptr);
        for (const char* key : {"app.headless", TimeServerModule::HOST_SETTING}) engine::Settings::Erase(key);
        engine::Log::SetFilter(engine::LogLevel::Log);
    }

    /// Builds the bus and wakes it: services, then the A/B controller.
    void Launch(const ServicesConfig& config) {
        engine::GameObject* busObj = engine::GameObject::Create("Bus");
        busObj->SetActive(false);
        busObj->AddComponent<EventController>();
        services =
            engine::GameObject::Create("Services", &busObj->transform())->AddComponent<ServicesController>();
        services->config = config;
        abTest = engine::GameObject::Create("ABTest", &busObj->transform())->AddComponent<ABTestController>();
        heard = engine::GameObject::Create("Heard", &busObj->transform())->AddComponent<EventHeard>();
        busObj->SetActive(true);
        engine::Log::SetFilter(engine::LogLevel::Log);  // the bus lets only warnings through on devices
    }
    void TearDownScene() {
        engine::SceneManager::ResetAll();
        EventController::ResetForTests();
        Controllers::ResetForTests();
        Pool::ResetForTests();
        BaseBehaviour::ResetSharedCacheForTests();
        services = nullptr;
        abTest = nullptr;
        heard = nullptr;
    }
    /// The process ends after saving and starts again on the same data dir.
    void Relaunch(const ServicesConfig& config) {
        if (services) services->SaveData();
        TearDownScene();
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
        Launch(config);
    }
    /// Frames until `done` holds; the SDK stand-ins answer from their threads in real time.
    template <class Pred>
    void StepUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "not within 10 s";
    }
};

}  // namespace Korvo::test
