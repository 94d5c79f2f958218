#include "app/AutoplayBot.h"

#include <climits>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/GameSession.h"
#include "app/SupportActions.h"
#include "app/UiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/AdOverlay.h"

namespace app {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// The first button with balls from `start` on, going `step` along the row (wrapping round).
int ButtonWithBalls(const std::vector<SpawnButtonView>& buttons, int start = 0, int step = 1) {
    const int n = int(buttons.size());
    for (int k = 0; k < n; ++k) {
        const int i = ((start + k * step) % n + n) % n;
        if (buttons[size_t(i)].active && buttons[size_t(i)].ballCount > 0) return i;
    }
    return -1;
}

bool NoneShown(const std::vector<SpawnButtonView>& buttons) {
    for (const SpawnButtonView& b : buttons) {
        if (b.active) return false;
    }
    return true;
}

// Where the developer menu counts its opening taps: any of the four corner zones.
bool InCorner(engine::Vector2 p) {
    const float w = float(engine::Input::screenWidth()), h = float(engine::Input::screenHeight());
    return (p.x < 0.2f * w || p.x > 0.8f * w) && (p.y < 0.2f * h || p.y > 0.8f * h);
}

bool AllAtRest(const LevelView& level) {
    for (const BallView& b : level.balls) {
        if (b.speed > AutoplayBot::REST_SPEED) return false;
    }
    return true;
}

}  // namespace

void AutoplayBot::Frames(int count) {
    for (int i = 0; i < count && m_elapsed < m_deadline; ++i) {
        m_session.Frame();
        m_elapsed += FRAME;
    }
}

bool AutoplayBot::ClickIfReady(const char* name) {
    engine::GameObject* widget = UiWalk::Find(name, nullptr);
    if (!widget || !widget->activeInHierarchy()) return false;
    const nlohmann::json state = UiWalk::Describe(*widget);
    // The end screens pop their buttons in by scale; wait until they are fully there.
    if (!state.value("interactable", true) || state["scale"].get<float>() < 0.99f) return false;
    const engine::Vector2 at = UiWalk::ScreenCentre(*widget);  // the click may take the widget away
    const bool clicked = !m_pointer.Click(name).has_value();
    m_elapsed += 2 * FRAME;  // the press and the release frame
    if (clicked) NoteRelease(at);
    return clicked;
}

static int BallsLeft(const std::vector<SpawnButtonView>& buttons) {
    int n = 0;
    for (const SpawnButtonView& b : buttons) n += b.ballCount;
    return n;
}

template <size_t N>
bool AutoplayBot::ClickFirst(const char* const (&names)[N]) {
    for (const char* name : names) {
        if (ClickIfReady(name)) return true;
    }
    return false;
}

int AutoplayBot::DropBall(int button, LevelOutcome& outcome) {
    const std::vector<SpawnButtonView> before = m_session.Buttons();
    LeaveCorner(before, before[size_t(button)].screen);
    m_pointer.Tap(before[button].screen);
    m_elapsed += 2 * FRAME;
    NoteRelease(before[button].screen);
    // What the game dropped, not what the bot meant to: a tap the game ignored counts nothing.
    const int dropped = std::max(0, BallsLeft(before) - BallsLeft(m_session.Buttons()));
    outcome.balls += dropped;
    return dropped;
}

void AutoplayBot::WaitForRest() {
    Frames(12);  // the ball has left the spawn point
    const double limit = m_isAgainstClock ? PROMPT_LIMIT : SETTLE_LIMIT;
    for (double waited = 0; waited < limit && m_elapsed < m_deadline; waited += 6 * FRAME) {
        const std::optional<LevelView> level = m_session.Level();
        if (!level || AllAtRest(*level)) return;
        Frames(6);
    }
}

// A restarted level is tried another way, as a player would: big balls first, then small
// balls first, then one of each in turn.
int AutoplayBot::PickButton(const std::vector<SpawnButtonView>& buttons, int restarts) {
    const int n = int(buttons.size());
    const int button = restarts % 3 == 0   ? ButtonWithBalls(buttons)
                       : restarts % 3 == 1 ? ButtonWithBalls(buttons, n - 1, -1)
                                           : ButtonWithBalls(buttons, m_lastButton + 1);
    m_lastButton = button;
    return button;
}

void AutoplayBot::NoteRelease(engine::Vector2 screen) {
    m_cornerReleases = InCorner(screen) ? m_cornerReleases + 1 : 0;
}

void AutoplayBot::LeaveCorner(const std::vector<SpawnButtonView>& buttons, engine::Vector2 next) {
    if (!InCorner(next) || m_cornerReleases < MAX_CORNER_RELEASES) return;
    int away = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const SpawnButtonView& b = buttons[i];
        if (!b.active || InCorner(b.screen)) continue;
        if (away < 0 || (b.ballCount == 0 && buttons[size_t(away)].ballCount > 0)) away = int(i);
    }
    if (away < 0) return;
    m_pointer.Tap(buttons[size_t(away)].screen);
    m_elapsed += 2 * FRAME;
    NoteRelease(buttons[size_t(away)].screen);
}

bool AutoplayBot::NoProgress(const std::vector<SpawnButtonView>& buttons) {
    const int left = BallsLeft(buttons);
    if (left < m_fewestLeft) {
        m_fewestLeft = left;
        m_fewestSince = m_elapsed;
        return false;
    }
    if (m_elapsed - m_fewestSince < NO_PROGRESS_AFTER) return false;
    m_fewestLeft = INT_MAX;
    return true;
}

bool AutoplayBot::UseHelp(LevelOutcome& outcome) {
    if (m_tryUndos < MAX_UNDOS_PER_LEVEL && ClickIfReady(UNDO_BUTTON)) {
        ++m_tryUndos;
        ++outcome.undos;
        return true;
    }
    if (m_tryShakes < MAX_SHAKES_PER_LEVEL && ClickIfReady(SHAKE_BUTTON)) {
        ++m_tryShakes;
        ++outcome.shakes;
        return true;
    }
    if (outcome.restarts < MAX_RESTARTS_PER_LEVEL && ClickIfReady(RESTART_BUTTON)) {
        ++outcome.restarts;
        m_tryUndos = m_tryShakes = 0;
        m_lastButton = -1;
        m_fewestLeft = INT_MAX;
        m_serial = -1;  // the level is built anew: follow the new one
        return true;
    }
    return false;
}

AutoplayBot::Progress AutoplayBot::OnEndScreen(const LevelView& level, LevelOutcome& outcome) {
    const bool won = level.stateGame == "GameEnd";
    outcome.result = won ? "won" : "lost";
    if (won ? ClickFirst(CONTINUE_BUTTONS) : ClickFirst(RETRY_BUTTONS)) return Progress::Playing;
    // The end screens take a few seconds to offer their buttons; one that never does ends the run.
    Frames(6);
    m_idle += 6 * FRAME;
    return m_idle >= m_options.stuckAfter ? Progress::Stuck : Progress::Playing;
}

void AutoplayBot::Follow(const LevelView& level, LevelOutcome& outcome) {
    m_serial = level.serial;
    outcome.level = level.number;
    outcome.boss = level.boss.type;
    m_isWaitingForEnd = false;
    const nlohmann::json game = m_session.Records()["Game"];
    m_isAgainstClock = level.boss.type == "TimeAttack" || game.value("isHaveLevelBossCheckLineDown", false);
}

AutoplayBot::Progress AutoplayBot::OnStuckOverLine() {
    // The clock ends the level: stop feeding the tube (spilled balls would restart the line).
    if (m_isAgainstClock) {
        m_isWaitingForEnd = true;
        return Progress::Playing;
    }
    return Progress::Stuck;
}

AutoplayBot::Progress AutoplayBot::Act(LevelOutcome& outcome) {
    // An advert takes every press until it ends (a restart's, a skip's, a help's): wait for it,
    // as a player does, before anything else is decided.
    if (engine::AdOverlay::Current()) {
        Frames(6);
        return Progress::Playing;
    }
    const std::optional<LevelView> level = m_session.Level();
    if (!level) {
        Frames(6);
        return Progress::Playing;
    }
    if (m_serial < 0) Follow(*level, outcome);
    if (level->serial != m_serial) return Progress::NextLevel;
    if (level->stateGame != "Play") {
        if (outcome.result == "unfinished") m_idle = 0;  // the end sequence starts now
        return OnEndScreen(*level, outcome);
    }
    if (m_isWaitingForEnd) {
        Frames(30);
        return Progress::Playing;
    }
    // Dropping promptly, balls still falling cross the line: only resting ones are over it.
    const bool overLine = !level->touching.empty() && (!m_isAgainstClock || AllAtRest(*level));
    if (overLine && UseHelp(outcome)) {
        m_idle = 0;
        m_overLineSince = -1;
        WaitForRest();
        return Progress::Playing;
    }
    // Balls that stay on the line with no undo left: spilled balls come back to their
    // buttons, so dropping could go on for ever.
    if (!overLine) {
        m_overLineSince = -1;
    } else if (m_overLineSince < 0) {
        m_overLineSince = m_elapsed;
    } else if (m_elapsed - m_overLineSince >= m_options.stuckAfter) {
        return OnStuckOverLine();
    }
    const std::vector<SpawnButtonView> buttons = m_session.Buttons();
    const int button = PickButton(buttons, outcome.restarts);
    if (button < 0 && NoneShown(buttons) && ClickFirst(START_BUTTONS)) return Progress::Playing;
    if (button < 0) {
        // Every ball is in: the win check decides, unless the tube stays over the line.
        Frames(30);
        m_idle += 30 * FRAME;
        return m_idle >= m_options.stuckAfter ? Progress::Stuck : Progress::Playing;
    }
    m_idle = 0;
    if (NoProgress(buttons)) {
        // Balls spilled over the rim come back to their buttons as fast as they go in.
        if (!UseHelp(outcome)) return Progress::Stuck;
        WaitForRest();
        return Progress::Playing;
    }
    if (DropBall(button, outcome) > 0) {
        WaitForRest();
        TrySupportAction(outcome);
    } else if (!ClickFirst(DISMISS_BUTTONS)) {
        Frames(6);  // something else holds the buttons (a ball drop boss, an advert)
    }
    return Progress::Playing;
}

void AutoplayBot::TrySupportAction(LevelOutcome& outcome) {
    if (!m_options.support) return;
    const std::string done = m_options.support->AfterDrop();
    // Both leave the level for a new one: the level ends there, neither won nor lost.
    if (done == "btnSkip") outcome.result = "skipped";
    if (done == "btnRestart") outcome.result = "restarted";
    if (!done.empty()) WaitForRest();
}

LevelOutcome AutoplayBot::PlayLevel() {
    const auto start = std::chrono::steady_clock::now();
    LevelOutcome outcome;
    outcome.result = "unfinished";
    m_elapsed = m_idle = 0;
    m_overLineSince = -1;
    m_deadline = m_options.levelTimeLimit;
    m_serial = -1;
    m_tryUndos = m_tryShakes = 0;
    m_fewestLeft = INT_MAX;
    m_isAgainstClock = false;
    Progress progress = Progress::Playing;
    while (progress == Progress::Playing && m_elapsed < m_deadline) progress = Act(outcome);
    // A skip that brings no next level (no advert to watch) is tapped again after a while.
    for (int tries = 0; progress == Progress::Stuck && tries < MAX_SKIP_TRIES && SkipLevel(outcome);
         ++tries) {
        progress = Progress::Playing;
        while (progress == Progress::Playing && m_elapsed < m_deadline) progress = Act(outcome);
        outcome.skips = progress == Progress::NextLevel ? 1 : 0;
    }
    if (progress != Progress::NextLevel && outcome.result != "unfinished") {
        // Won or lost, but the next level never came: the run cannot go on.
        outcome.result += " (no next level)";
    }
    m_pointer.Release();
    outcome.simulatedSeconds = m_elapsed;
    outcome.realMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

void AutoplayBot::PlayFor(double seconds) {
    LevelOutcome scratch;
    m_elapsed = m_idle = 0;
    m_overLineSince = -1;
    m_deadline = seconds;
    m_serial = -1;
    while (m_elapsed < seconds) {
        if (Act(scratch) == Progress::NextLevel) {
            m_serial = -1;
            scratch = {};
        }
    }
}

std::string AutoplayBot::Header() {
    char line[160];
    std::snprintf(line, sizeof line, "%-9s  %-9s  %-10s %14s %11s", "level", "balls", "result", "game time",
                  "real time");
    return line;
}

bool AutoplayBot::SkipLevel(LevelOutcome& outcome) {
    const std::optional<LevelView> level = m_session.Level();
    if (!level || level->stateGame != "Play" || !ClickIfReady(SKIP_BUTTON)) return false;
    outcome.result = "skipped";
    m_idle = 0;
    m_overLineSince = -1;  // the stuck clock starts again
    return true;
}

std::string AutoplayBot::Describe(const LevelOutcome& o) {
    char line[160];
    std::snprintf(line, sizeof line, "level %3d  balls %3d  %-10s %8.1f s sim %8.0f ms", o.level, o.balls,
                  o.result.c_str(), o.simulatedSeconds, o.realMilliseconds);
    std::string text = line;
    if (o.undos + o.shakes + o.restarts + o.skips > 0) {
        std::snprintf(line, sizeof line, "  helps: undo %d shake %d restart %d", o.undos, o.shakes,
                      o.restarts);
        text += line;
        if (o.skips > 0) text += " skip " + std::to_string(o.skips);
    }
    return o.boss == "None" ? text : text + "  boss " + o.boss;
}

}  // namespace app
