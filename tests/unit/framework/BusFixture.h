/*
 * Provides a fixture and a recording controller for tests of event and lifecycle order. Probes
 * append their calls to one shared journal, and Calls filters it into probe ids, so a test can
 * compare the order in which objects were reached. SetUp empties the journal and installs routines
 * on the host's loop; TearDown resets scenes, the authoring setting and the log filter, so that
 * one test does not colour the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "support/TestHost.h"

namespace fwtest {

/// Everything a probe sees, in order: "<id>.<call>".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so all files that
    // include this header share the same journal.
    static std::vector<std::string> s_Journal;
    return s_Journal;
}

/// A controller that takes part in every lifecycle walk and records each call.
struct Probe : BaseBehaviour,
               IController,
               IEventListener,
               IEventAwake,
               IEventStart,
               IEventUpdate,
               IEventFixedUpdate,
               IEventLateUpdate,
               IEventPauseApp,
               IEventQuitApp {
    // Empty until AddProbe sets it, which happens after AddComponent returns. A call arriving
    // before that is noted as ".Awake", say, and Calls leaves it out.
    std::string id;
    void Note(const std::string& what) { Journal().push_back(id + "." + what); }

    void LocateController() override { Note("Locate"); }
    bool IsActive() override { return gameObject().activeSelf(); }
    // The event's own name is noted as the call, so Calls finds events the same way as lifecycle
    // steps; the parameter is dropped.
    void OnEventRaise(const std::string& gameEvent, EventParam) override { Note(gameEvent); }
    void BehaviourAwake() override { Note("Awake"); }
    void BehaviourStart() override { Note("Start"); }
    void BehaviourUpdate(float) override { Note("Update"); }
    void BehaviourFixedUpdate(float) override { Note("Fixed"); }
    void BehaviourLateUpdate(float) override { Note("Late"); }
    void BehaviourPauseApp(bool isPause) override { Note(isPause ? "Pause" : "Resume"); }
    void BehaviourQuitApp() override { Note("Quit"); }
};

struct BusTest : ::testing::Test {
    test::TestHost host;

    void SetUp() override {
        engine::RoutineScheduler::Install(host.loop);
        Journal().clear();
    }
    void TearDown() override {
        engine::SceneManager::ResetAll();
        engine::Settings::Erase("app.authoring");
        engine::Log::SetFilter(engine::LogLevel::Log);
    }

    /// An inactive object (activate it once its hierarchy is built).
    static engine::GameObject* Inactive(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->SetActive(false);
        return go;
    }
    static Probe* AddProbe(const std::string& id, engine::Transform* parent) {
        auto* p = engine::GameObject::Create(id, parent)->AddComponent<Probe>();
        p->id = id;
        return p;
    }
    /// Journal entries of one kind of call, in order, as their probe ids.
    static std::vector<std::string> Calls(const std::string& what) {
        std::vector<std::string> ids;
        const std::string suffix = "." + what;
        for (const std::string& e : Journal()) {
            // The entry must be longer than the suffix, so an empty id does not count. For
            // "Pause", "a.Pause" ends in the six characters ".Pause" and yields "a".
            if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
                ids.push_back(e.substr(0, e.size() - suffix.size()));
        }
        return ids;
    }
};

}  // namespace fwtest
