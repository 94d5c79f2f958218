#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsBindings.h"
#include "analytics/abtest/ABTestController.h"
#include "analytics/abtest/ABTestTermination.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventController.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServicesController.h"
#include "services/time/TimeServerModule.h"
#include "support/ServicesHost.h"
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
struct ServicesWorld : AnalyticsFixture, ::test::ServicesHost {
    ServicesController* services = nullptr;
    ABTestController* abTest = nullptr;
    EventHeard* heard = nullptr;

    ServicesWorld() : ServicesHost("UTC") {
        engine::Settings::Set("app.headless", "true");
        engine::Settings::Set(TimeServerModule::HOST_SETTING, "http://127.0.0.1:9");
        InstallAnalyticsBindings();
    }
    ~ServicesWorld() override {
        TearDownScene();
        ServiceBindings::Reset();
        EventHistory::Clear();
        ABTestController::SetUIRefresh(nullptr);
        for (const char* key : {"app.headless", TimeServerModule::HOST_SETTING}) engine::Settings::Erase(key);
        engine::Log::SetFilter(engine::LogLevel::Log);
    }

    /// Builds the bus and wakes it: services, then the A/B controller.
    void Launch(const ServicesConfig& config) {
        const Bus bus = CreateBus();
        services = bus.services;
        services->config = config;
        abTest = bus.Add<ABTestController>("ABTest");
        heard = bus.Add<EventHeard>("Heard");
        bus.Wake();
    }
    void TearDownScene() {
        DestroyScene();
        services = nullptr;
        abTest = nullptr;
        heard = nullptr;
    }
    /// The process ends after saving and starts again on the same data dir.
    void Relaunch(const ServicesConfig& config) {
        if (services) services->SaveData();
        TearDownScene();
        NewProcess();
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
        Launch(config);
    }
};

}  // namespace Korvo::test
