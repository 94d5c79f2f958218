#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestHost.h"

namespace test {

/// A host with input and the event system, a 540x960 screen and one canvas scaled from
/// 1080x1920 (so one screen pixel is two canvas units).
struct UiScene : ::testing::Test {
    TestHost host;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    UiScene() {
        engine::Input::Reset();
        engine::Input::SetScreenSize(540, 960);
        host.loop.Add(engine::FramePhase::PollInput, [] { engine::Input::BeginFrame(); });
        engine::EventSystem::Install(host.loop);
        canvasObject = engine::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
    }
    ~UiScene() override { engine::Input::Reset(); }

    /// A UI object at a fixed place: anchors and pivot at the centre, position and size in
    /// canvas units.
    engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size) {
        engine::GameObject* go = engine::CreateUIObject(name, parent ? parent : &canvasObject->transform());
        auto& rt = *go->GetComponent<engine::RectTransform>();
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return go;
    }
    engine::GameObject* Panel(const char* name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size) {
        engine::GameObject* go = Box(name, parent, position, size);
        go->AddComponent<engine::Image>();
        return go;
    }

    static engine::Vector2 Centre(engine::GameObject* go) {
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void Press(engine::Vector2 p) { engine::Input::InjectPointer(engine::PointerPhase::Down, p); }
    void Move(engine::Vector2 p) { engine::Input::InjectPointer(engine::PointerPhase::Move, p); }
    void Release(engine::Vector2 p) { engine::Input::InjectPointer(engine::PointerPhase::Up, p); }
    /// Press and release in one frame.
    void Tap(engine::Vector2 p) {
        Press(p);
        Release(p);
        host.Step();
    }
};

}  // namespace test
