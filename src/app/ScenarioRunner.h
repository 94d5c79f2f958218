#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "app/ScenarioScript.h"

namespace app {

class GameSession;

/// Runs scenario commands (docs/scenarios.md) against a game session on the virtual clock.
/// Input commands go through engine::Input like a player's touches; dumps go to `out` or a
/// file. Every failure is a ScriptError naming its line.
class ScenarioRunner {
  public:
    /// The longest `wait` or `hold` a line may ask for, in seconds of game time.
    static constexpr double MAX_WAIT = 3600;
    /// The largest scenario file read.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    ScenarioRunner(GameSession& session, std::ostream& out)
        : m_session(session), m_out(out), m_pointer(session) {}

    /// Every command known, with the right number and form of arguments; throws the first
    /// problem, so a typo near the end fails before anything runs.
    static void Validate(const std::vector<ScriptLine>& lines);
    /// Runs the lines in order; throws at the first one that fails.
    void Run(const std::vector<ScriptLine>& lines);
    void Execute(const ScriptLine& line);

    /// The names of every command, for the documentation test.
    static std::vector<std::string> CommandNames();

  private:
    struct CommandInfo;
    static const std::vector<CommandInfo>& Commands();
    static const CommandInfo* FindCommand(const std::string& name);
    void Wait(double seconds);
    engine::Vector2 ButtonAt(const ScriptLine& line, const std::string& arg) const;

    void DoWait(const ScriptLine& l);
    void DoPress(const ScriptLine& l);
    void DoRelease(const ScriptLine& l);
    void DoHold(const ScriptLine& l);
    void DoClick(const ScriptLine& l);
    void DoTapBall(const ScriptLine& l);
    void DoKey(const ScriptLine& l);
    void DoPause(const ScriptLine& l);
    void DoResume(const ScriptLine& l);
    void DoQuit(const ScriptLine& l);
    void DoSet(const ScriptLine& l);
    void DoAds(const ScriptLine& l);
    void DoCheat(const ScriptLine& l);
    void DoDump(const ScriptLine& l);
    void DoExpect(const ScriptLine& l);
    void DoExpectEvent(const ScriptLine& l);
    void DoExpectEventCount(const ScriptLine& l);

    GameSession& m_session;
    std::ostream& m_out;
    PointerDriver m_pointer;
};

/// Reads and validates a scenario file; on failure reports "FILE[:LINE]: message" on `err`
/// and answers nothing.
std::optional<std::vector<ScriptLine>> LoadScenario(const std::string& path, std::ostream& err);

/// Runs loaded lines, reporting "FILE:LINE: message" on `err`; 0 when every line passed,
/// else 1.
int RunScenario(GameSession& session, const std::vector<ScriptLine>& lines, const std::string& path,
                std::ostream& out, std::ostream& err);

/// LoadScenario then RunScenario: the exit code of `--script FILE` (2 when the file cannot
/// be read or a line is malformed).
int RunScenarioFile(GameSession& session, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace app
