/*
 * Sets up a small world for each test: the fixture's constructor installs routines and tweens on
 * the host's loop, then hangs a recorder under an event bus object. A test advances time with Run
 * or Frames and reads what was raised through `events`. The destructor resets the scenes, so a
 * test must finish its checks on the recorder before then.
 */
#pragma once
// A headless host with routines, tweens and an event bus whose listener records every event,
// for the interface's component tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "support/TestHost.h"

namespace uitest {

/// Records every event with its payload.
struct EventRecorder : engine::Behaviour, IController, IEventListener {
    std::vector<std::string> names;
    // Runs parallel to `names`: entry i of both vectors belongs to the same event, so they must
    // grow together.
    std::vector<EventParam> params;

    void LocateController() override { Controllers::Add<EventRecorder>(this); }
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override {
        names.push_back(gameEvent);
        params.push_back(std::move(param));
    }
    int Count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
};

class UiHost : public ::testing::Test {
  protected:
    test::TestHost host;
    EventRecorder* events = nullptr;

    UiHost() {
        engine::RoutineScheduler::Install(host.loop);
        engine::Tween::Install(host.loop);
        engine::Renderer::SetScreenSize(540, 960);
        engine::Log::SetEcho(false);
        engine::GameObject* bus = engine::GameObject::Create("Bus");
        // The bus stays inactive until the controller and its child recorder are both in place.
        bus->SetActive(false);
        bus->AddComponent<EventController>();
        events = engine::GameObject::Create("Recorder", &bus->transform())->AddComponent<EventRecorder>();
        bus->SetActive(true);
    }
    ~UiHost() override {
        // Echo comes back only after the reset, so log lines written during teardown stay quiet.
        engine::SceneManager::ResetAll();
        engine::Log::SetEcho(true);
    }

    void Run(double seconds) { host.Run(seconds); }
    void Frames(int n) { host.Step(n); }
    static engine::GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::CreateUIObject(name, parent);
    }
};

}  // namespace uitest
