#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <thread>

#include "engine/context/Context.h"
#include "engine/core/Scene.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "services/controller/ServiceBindings.h"
#include "services/controller/ServicesController.h"
#include "support/TestHost.h"

namespace test {

/// The virtual-clock host the services run on: routines, and the completions the web
/// client's and the SDK stand-ins' threads post drained each frame, with the process in a
/// fixed time zone.
class ServicesHost {
  public:
    /// Three hours east of UTC with no daylight saving, so a local/UTC mix-up shows.
    static constexpr const char* EAST_OF_UTC = "<+03>-3";

    TestHost host;

    /// `timeZone` is a TZ value.
    explicit ServicesHost(const char* timeZone) {
        setenv("TZ", timeZone, 1);
        tzset();
        engine::RoutineScheduler::Install(host.loop);
        host.loop.Add(engine::FramePhase::PollInput, [] { engine::MainThreadQueue::Main().Drain(); });
    }
    ServicesHost(const ServicesHost&) = delete;
    ServicesHost& operator=(const ServicesHost&) = delete;

    /// Frames until `done` holds; the other threads answer in real time, so this waits at
    /// most 10 s of it.
    template <class Pred>
    void StepUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "not within 10 s";
    }

    /// The bus "Bus", asleep, with the services controller as its first child.
    struct Bus {
        engine::GameObject* object = nullptr;
        EventController* events = nullptr;
        Korvo::ServicesController* services = nullptr;

        /// A controller `T` on a new child `name` of the bus, after those already there.
        template <class T>
        T* Add(const char* name) const {
            return engine::GameObject::Create(name, &object->transform())->AddComponent<T>();
        }
        /// Wakes the bus and its controllers, then lets the log through in full again (the
        /// bus lets only warnings through on devices).
        void Wake() const {
            object->SetActive(true);
            engine::Log::SetFilter(engine::LogLevel::Log);
        }
    };
    static Bus CreateBus() {
        Bus bus;
        bus.object = engine::GameObject::Create("Bus");
        bus.object->SetActive(false);
        bus.events = bus.object->AddComponent<EventController>();
        bus.services = bus.Add<Korvo::ServicesController>("Services");
        return bus;
    }

    /// Every object gone, as at a process end.
    static void DestroyScene() { engine::SceneManager::ResetAll(); }

    /// The process ends and the same program starts again: a fresh engine context with the
    /// same settings, clock and wiring (the service bindings); everything else in memory goes.
    void NewProcess() {
        const std::map<std::string, std::string> settings = engine::Settings::All();
        Korvo::ServiceBindings::SinkFactory sinks = Korvo::ServiceBindings::Sinks();
        Korvo::ServiceBindings::ABTestFactory abTest = Korvo::ServiceBindings::ABTest();
        DestroyScene();
        m_processScope.reset();
        m_process = std::make_unique<engine::Context>();
        m_processScope = std::make_unique<engine::ContextScope>(*m_process);
        for (const auto& [key, value] : settings) engine::Settings::Set(key, value);
        Korvo::ServiceBindings::SetSinkFactory(std::move(sinks));
        Korvo::ServiceBindings::SetABTestFactory(std::move(abTest));
        host.Attach();
    }

  private:
    // The processes after the first (which is the test's own context).
    std::unique_ptr<engine::Context> m_process;
    std::unique_ptr<engine::ContextScope> m_processScope;
};

}  // namespace test
