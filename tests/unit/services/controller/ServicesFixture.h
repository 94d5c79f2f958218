#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventController.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServiceBindings.h"
#include "services/controller/ServicesController.h"
#include "support/ServicesHost.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {

/// One event as a listener saw it.
struct Heard {
    std::string name;
    engine::Object* sender;
    bool payloadEmpty;
};

/// A controller under the bus that hears every event.
struct EventRecorder : BaseBehaviour, IController, IEventListener {
    std::vector<Heard> heard;
    void LocateController() override {}
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override {
        heard.push_back({gameEvent, param.sender.Get(), !param.p0.has_value() && !param.sender});
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Heard& h : heard) n += h.name == name;
        return n;
    }
};

/// A sink that keeps every call, in one journal shared by all test sinks.
struct RecordingSink : IAnalyticEvent {
    struct Push {
        std::string name;
        float value;
        AnalyticParamsPtr param;
    };
    std::string id;
    std::vector<std::string>* journal;
    std::vector<Push> pushes;
    std::vector<std::pair<std::string, std::string>> properties;
    int inits = 0, cacheFlushes = 0;
    bool disabled = false;

    RecordingSink(std::string id_, std::vector<std::string>* journal_)
        : id(std::move(id_)), journal(journal_) {}
    void Init() override { ++inits; }
    void PushCachedEvents() override { ++cacheFlushes; }
    void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) override {
        journal->push_back(id + ":" + eventName);
        pushes.push_back({eventName, value, std::move(param)});
    }
    void SetUserProperty(const std::string& name, const std::string& property) override {
        properties.emplace_back(name, property);
    }
    bool IsDisable() const override { return disabled; }
    void SetIsDisable(bool isDisable) override { disabled = isDisable; }
};

/// The services controller under a real bus on the virtual clock, with the preference store
/// and the SDK stand-ins' files in a fresh data dir. Relaunch() is a new process on the
/// same data: unsaved writes are gone.
struct ServicesFixture : ::testing::Test, ::test::ServicesHost {
    plumbix::test::TempDir dir;
    engine::Log::Capture log;
    EventController* bus = nullptr;
    ServicesController* services = nullptr;
    EventRecorder* recorder = nullptr;
    /// Applied to the controller before the bus wakes it.
    std::function<void(ServicesController&)> configure;
    /// Adds more controllers under the bus, after the services controller.
    std::function<void(engine::Transform& bus)> addControllers;
    std::vector<std::string> sinkJournal;

    ServicesFixture() : ServicesHost(EAST_OF_UTC) {
        engine::Log::SetEcho(false);
        const std::pair<const char*, const char*> settings[] = {{"app.dataDir", dir.Path().c_str()},
                                                                {"app.headless", "true"},
                                                                {"facebook.initDelay", "0"},
                                                                {"firebase.initDelay", "0"}};
        for (const auto& [key, value] : settings) engine::Settings::Set(key, value);
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
        engine::UrlOpener::ClearOpened();
    }
    ~ServicesFixture() override {
        TearDownScene();
        ServiceBindings::Reset();
        EventHistory::Clear();
        engine::UrlOpener::ClearOpened();
        for (const char* key :
             {"app.dataDir", "app.headless", "app.authoring", "app.platform", "facebook.initDelay",
              "firebase.initDelay", "facebook.fail", "firebase.status"})
            engine::Settings::Erase(key);
        engine::Log::SetFilter(engine::LogLevel::Log);
    }

    /// Bus "Bus" with the services controller, the added ones and the recorder as its
    /// children, then awake.
    void Launch() {
        const Bus created = CreateBus();
        bus = created.events;
        services = created.services;
        if (addControllers) addControllers(created.object->transform());
        recorder = created.Add<EventRecorder>("Recorder");
        if (configure) configure(*services);
        created.Wake();
    }
    /// The scene goes with its process: the next Launch is a new start of the game.
    void TearDownScene() {
        DestroyScene();
        NewProcess();
        bus = nullptr;
        services = nullptr;
        recorder = nullptr;
    }
    /// The process ends (what was not saved is lost) and starts again on the same data dir.
    void Relaunch() {
        TearDownScene();
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
        Launch();
    }
    /// Installs a sink factory giving sinks "A", "B" (the Firebase one) and "C".
    std::vector<std::shared_ptr<RecordingSink>> InstallRecordingSinks() {
        auto sinks =
            std::vector<std::shared_ptr<RecordingSink>>{std::make_shared<RecordingSink>("A", &sinkJournal),
                                                        std::make_shared<RecordingSink>("B", &sinkJournal),
                                                        std::make_shared<RecordingSink>("C", &sinkJournal)};
        ServiceBindings::SetSinkFactory([sinks](ServicesController&) {
            return AnalyticSinks{{sinks[0], sinks[1], sinks[2]}, sinks[1]};
        });
        return sinks;
    }
    static int IntParam(const AnalyticParams& params, const std::string& name) {
        auto it = params.find(name);
        if (it == params.end()) return -1000;
        const int* value = std::any_cast<int>(&it->second);
        return value ? *value : -2000;
    }
};

}  // namespace Korvo::test
