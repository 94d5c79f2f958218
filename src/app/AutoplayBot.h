#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/PointerDriver.h"

namespace app {

class GameSession;
class SupportActions;
struct LevelView;
struct SpawnButtonView;

/// How one level went for the bot.
struct LevelOutcome {
    int level = 0;
    int balls = 0;  ///< balls it dropped (undone ones dropped again count again)
    int undos = 0;
    int shakes = 0;
    int restarts = 0;
    int skips = 0;              ///< 1: the level skipped once every other help was spent
    std::string result;         ///< "won", "lost" or "unfinished"
    std::string boss = "None";  ///< the level's boss kind ("TimeAttack", "BallDrop", "LineDown")
    double simulatedSeconds = 0;
    double realMilliseconds = 0;
};

/// Plays levels the way a player does: taps the spawn buttons at their screen positions
/// (engine::Input), waits for each ball to settle, undoes a ball that rests on the check
/// line while the game offers undo, and clicks through the level-won or level-lost screen.
/// Against a clock (a time-attack boss, or a line that sinks when no ball comes) it drops
/// the next ball as soon as the last one is clear of the spawn point, and when the tube stays
/// over the line it stops and lets the clock end the level.
class AutoplayBot {
  public:
    struct Options {
        /// Simulated seconds after which a level counts as unfinished.
        double levelTimeLimit = 1500;  ///< a tube at its capacity takes 60-100 balls
        /// Simulated seconds with every ball in and no win, with balls resting on the line and
        /// no undo left, or on an end screen that offers no way on: the level stops there.
        double stuckAfter = 30;
        /// Support actions tried after each drop (soak runs); none when null.
        SupportActions* support = nullptr;
    };
    static constexpr int MAX_UNDOS_PER_LEVEL = 3;  ///< per try; a restart is a new try
    static constexpr int MAX_SHAKES_PER_LEVEL = 2;
    static constexpr int MAX_RESTARTS_PER_LEVEL = 3;
    /// Skip taps on a level whose skip brings no next level (its advert did not come).
    static constexpr int MAX_SKIP_TRIES = 3;
    /// Pointer releases in a row in a screen corner before one elsewhere: the eighth in a row
    /// is the developer menu's opening gesture, whose password prompt shuts the game's input.
    static constexpr int MAX_CORNER_RELEASES = 6;
    /// A ball moving slower than this (units/s) is at rest.
    static constexpr float REST_SPEED = 0.15f;
    /// Longest wait for a dropped ball to come to rest.
    static constexpr double SETTLE_LIMIT = 4;
    /// Simulated seconds of dropping without the balls left going down: the level is stuck.
    static constexpr double NO_PROGRESS_AFTER = 60;
    /// Against a clock: the longest wait between two drops.
    static constexpr double PROMPT_LIMIT = 0.5;

    // The scene's names of the buttons the bot presses, each list in the order tried.
    /// After a win: the level-won screen's next, or the progress-age gift's close.
    static constexpr const char* CONTINUE_BUTTONS[] = {"btnNext", "buttonClose"};
    static constexpr const char* RETRY_BUTTONS[] = {"btnRetry"};
    /// A popup over the spawn buttons (the rating prompt): refuse, or close it.
    static constexpr const char* DISMISS_BUTTONS[] = {"buttonNoThank", "buttonClose"};
    /// The main-menu layer hides the spawn buttons until tap-to-play.
    static constexpr const char* START_BUTTONS[] = {"btnTapPlay"};
    static constexpr const char* UNDO_BUTTON = "btnUndo";
    static constexpr const char* SKIP_BUTTON = "btnSkip";
    static constexpr const char* SHAKE_BUTTON = "btnShakeTube";
    static constexpr const char* RESTART_BUTTON = "btnRestart";

    explicit AutoplayBot(GameSession& session) : AutoplayBot(session, Options{}) {}
    AutoplayBot(GameSession& session, const Options& options)
        : m_session(session), m_pointer(session), m_options(options) {}

    /// Plays the level in play (or the next one to be built) to its end.
    LevelOutcome PlayLevel();
    /// Whether the outcome lets the run go on to another level.
    static bool Ended(const LevelOutcome& outcome) {
        return outcome.result == "won" || outcome.result == "lost" || outcome.result == "skipped" ||
               outcome.result == "restarted";
    }
    /// Runs frames for `seconds` of game time, dropping balls as in PlayLevel (screenshots).
    void PlayFor(double seconds);

    /// "level   3  balls  24  won         41.3 s sim     812 ms"
    static std::string Describe(const LevelOutcome& outcome);
    /// The column titles over Describe's lines.
    static std::string Header();

  private:
    enum class Progress { Playing, NextLevel, Stuck };
    /// One decision of the bot and the frames it waits for.
    Progress Act(LevelOutcome& outcome);
    Progress OnEndScreen(const LevelView& level, LevelOutcome& outcome);
    /// Taps spawn button `button`; how many balls the game dropped.
    int DropBall(int button, LevelOutcome& outcome);
    /// Clicks the first of `names` that is ready; false when none is.
    template <size_t N>
    bool ClickFirst(const char* const (&names)[N]);
    void WaitForRest();
    /// With balls on the line: undo first, then shake the tube, then restart the level.
    bool UseHelp(LevelOutcome& outcome);
    int PickButton(const std::vector<SpawnButtonView>& buttons, int restarts);
    /// Counts a release at `screen` towards (or breaks) the run of corner releases.
    void NoteRelease(engine::Vector2 screen);
    /// Before one corner release too many: a tap on a spawn button outside the corners, as a
    /// player's fingers wander (one without balls when there is one, so nothing drops).
    void LeaveCorner(const std::vector<SpawnButtonView>& buttons, engine::Vector2 next);
    bool NoProgress(const std::vector<SpawnButtonView>& buttons);
    void TrySupportAction(LevelOutcome& outcome);
    /// Notes the new level's boss and whether a clock runs against the player.
    void Follow(const LevelView& level, LevelOutcome& outcome);
    /// Balls stay on the line with no undo left.
    Progress OnStuckOverLine();
    bool ClickIfReady(const char* name);
    /// Stuck with every other help spent, a player skips the level (its advert included).
    bool SkipLevel(LevelOutcome& outcome);
    void Frames(int count);

    GameSession& m_session;
    PointerDriver m_pointer;
    Options m_options;
    double m_elapsed = 0;                 ///< simulated seconds of the current play
    double m_deadline = 0;                ///< Frames runs none past this
    double m_idle = 0;                    ///< simulated seconds waited with nothing left to drop
    double m_overLineSince = -1;          ///< when balls at rest last began to touch the line
    int m_serial = -1;                    ///< the level followed, -1 before it exists
    int m_tryUndos = 0, m_tryShakes = 0;  ///< helps used since the level was (re)started
    int m_lastButton = -1;                ///< the button tapped last
    int m_cornerReleases = 0;             ///< pointer releases in a row in a screen corner
    int m_fewestLeft = 0;                 ///< fewest balls left on the buttons so far
    double m_fewestSince = 0;             ///< when that many were first left
    bool m_isAgainstClock = false;        ///< drop promptly: the level is lost to waiting
    bool m_isWaitingForEnd = false;       ///< stuck against a clock: it ends the level
};

}  // namespace app
