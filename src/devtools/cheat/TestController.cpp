/*
 * Gives a developer a moving text to look at and a key that restarts the scene. BehaviourStart
 * finds the text through the pooled UIGroup and starts an endless tween on it; BehaviourUpdate
 * polls the space key, ends the tweens and loads the active scene again by name.
 */
#include "devtools/cheat/TestController.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventList.h"
#include "ui/UIGroup.h"

namespace _KorvoModules {

void TestController::LocateController() {
    Controllers::Add<TestController>(this);
}

void TestController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

void TestController::BehaviourStart() {
    UIGroup* ui = Pool::Find<UIGroup>();
    engine::Text* text = ui ? ui->textHello.Get() : nullptr;
    engine::Log::Info(std::string("textHello ") + (text ? text->gameObject().name : "(none)"));
    engine::RectTransform* rect = text ? text->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // A missing group, text or rect ends the setup here, after the log line has told which text
    // was found.
    if (!rect) return;
    engine::Ref<engine::RectTransform> ref = rect;
    // Both callbacks hold a Ref instead of the raw pointer, so a call after the rect is gone reads
    // zero or does nothing. A text at y 50 travels to -150 in two seconds and back again.
    engine::Tween::To([ref] { return ref ? ref->anchoredPosition() : engine::Vector2(0.f); },
                      [ref](const engine::Vector2& p) {
                          if (ref) ref->SetAnchoredPosition(p);
                      },
                      rect->anchoredPosition() - engine::Vector2(0.f, 200.f), 2.f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(&rect->gameObject());
}

void TestController::BehaviourUpdate(float) {
    if (!engine::Input::GetKeyDown("space")) return;
    engine::Log::Info("Reload Scene");
    // The endless tween would otherwise still be registered when the load replaces the scene it
    // works on.
    engine::Tween::KillAll(false);
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveScene().name());
}

}  // namespace _KorvoModules
