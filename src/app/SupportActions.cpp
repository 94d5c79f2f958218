/*
 * Sometimes adds one support action after a drop: a HUD button, a tapped ball, or a pause and
 * resume. One draw against the chance decides whether to act and a second picks the kind. The
 * draws share one random source, so adding or removing one shifts those that follow.
 */
#include "app/SupportActions.h"

#include "app/GameSession.h"
#include "app/UiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/time/Application.h"

namespace app {
namespace {

// The HUD's support buttons by their scene names, each as likely as the others.
constexpr const char* BUTTONS[] = {"btnUndo",    "btnShakeTube", "btnCheckerRaise", "btnRemoveRangeBall",
                                   "btnRestart", "btnSkip"};
// Six buttons and two more make eight kinds: 0 to 5 press a button, 6 taps a ball, 7 pauses and
// resumes.
constexpr int KINDS = int(std::size(BUTTONS)) + 2;  // and a tapped ball, and pause-resume

}  // namespace

bool SupportActions::Click(const char* name) {
    engine::GameObject* widget = UiWalk::Find(name, nullptr);
    if (!widget || !widget->activeInHierarchy()) return false;
    return !m_pointer.Click(name).has_value();
}

std::string SupportActions::AfterDrop() {
    if (std::uniform_real_distribution<double>(0, 1)(m_random) >= m_chance) return {};
    const int kind = std::uniform_int_distribution<int>(0, KINDS - 1)(m_random);
    std::string done;
    if (kind < int(std::size(BUTTONS))) {
        if (Click(BUTTONS[kind])) done = BUTTONS[kind];
    } else if (kind == int(std::size(BUTTONS))) {
        const std::optional<LevelView> level = m_session.Level();
        if (level && !level->balls.empty()) {
            const size_t k = std::uniform_int_distribution<size_t>(0, level->balls.size() - 1)(m_random);
            m_pointer.Tap(level->balls[k].screen);
            done = "tap-ball";
        }
    } else {
        engine::Application::NotifyPause(true);
        m_session.Frame();
        engine::Application::NotifyPause(false);
        done = "pause-resume";
    }
    // A kind that could not be done is neither replaced nor counted.
    if (!done.empty()) ++m_done;
    return done;
}

}  // namespace app
