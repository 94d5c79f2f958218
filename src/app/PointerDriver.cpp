/*
 * Turns presses, releases and key events into injected engine input and runs one session frame
 * after each, so a tap takes two frames: one down, one up. Click resolves a UI object to a screen
 * point, checks that a raycast there meets that object, and only then makes the same tap. The
 * stored position and the pressed flag pair a release with its press.
 */
#include "app/PointerDriver.h"

#include "app/GameSession.h"
#include "app/UiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace app {

void PointerDriver::Press(engine::Vector2 screen) {
    if (m_pressed) Release();  // one pointer: a second press lets go of the first
    m_at = screen;
    m_pressed = true;
    engine::Input::InjectPointer(engine::PointerPhase::Down, screen);
    m_session.Frame();
}

void PointerDriver::Release() {
    // With nothing pressed, no event is injected and no frame runs.
    if (!m_pressed) return;
    m_pressed = false;
    engine::Input::InjectPointer(engine::PointerPhase::Up, m_at);
    m_session.Frame();
}

void PointerDriver::Tap(engine::Vector2 screen) {
    Press(screen);
    Release();
}

void PointerDriver::Key(const std::string& name) {
    KeyDown(name);
    KeyUp(name);
}

void PointerDriver::KeyDown(const std::string& name) {
    engine::Input::InjectKey(name, true);
    m_session.Frame();
}

void PointerDriver::KeyUp(const std::string& name) {
    engine::Input::InjectKey(name, false);
    m_session.Frame();
}

std::optional<std::string> PointerDriver::Click(const std::string& nameOrPath) {
    engine::Canvas::ForceUpdateCanvases();
    std::string error;
    engine::GameObject* target = UiWalk::Find(nameOrPath, &error);
    if (!target) return error;
    if (!target->activeInHierarchy()) return "'" + nameOrPath + "' is not active";
    // A full-screen advert takes every press: the game would never see this one.
    if (engine::AdOverlay::Current()) return "'" + nameOrPath + "' is covered by an advert";
    const engine::Vector2 at = UiWalk::ScreenCentre(*target);
    engine::GameObject* hit = engine::EventSystem::Raycast(at);
    if (!hit) return "'" + nameOrPath + "' takes no pointer (nothing to press at its centre)";
    // A hit on a child, such as a label inside a button, counts as the target; a hit on a parent
    // or sibling means it is covered.
    if (hit != target && !hit->transform().IsChildOf(target->transform()))
        return "'" + nameOrPath + "' is covered by '" + hit->name + "'";
    Tap(at);
    return std::nullopt;
}

}  // namespace app
