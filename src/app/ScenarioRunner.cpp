/*
 * Checks and executes parsed scenario lines through one command table that gives each name its
 * argument forms and its handler. Loading reads a bounded file, parses it and validates every line
 * before anything runs; running then looks each command up again and calls its handler. Handlers
 * unwrap Number, Index and ParseCompareOp without testing them, so they rely on Validate having
 * passed the same lines. Waits are counted in session frames of 1/60 second. A failure travels as
 * a ScriptError with its line number and becomes a message and an exit code in the outer
 * functions.
 */
#include "app/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/JsonPath.h"
#include "app/StateDump.h"
#include "engine/platform/Json.h"
#include "engine/render/Window.h"
#include "engine/time/Application.h"

namespace app {

// Argument forms: n seconds (number >= 0), i index (integer >= 0), o comparison, v JSON
// value, s word. `optional` follows `required` and is all or nothing; `rest` takes any more.
struct ScenarioRunner::CommandInfo {
    const char* name;
    // One letter per argument, so the length is also the count: "sov" asks for three. The letter k
    // is a key name the window must know.
    const char* required;
    const char* optional;
    bool rest;
    void (ScenarioRunner::*run)(const ScriptLine&);
};

namespace {

using Runner = ScenarioRunner;

// The whole text must be used up, so "1.5s" and an empty word are refused. from_chars accepts
// "inf" and "nan", hence the finite test.
std::optional<double> Number(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Refuses "2.0" for its trailing text, "-1" for its sign, and a number too large for an int
// through the error code.
std::optional<int> Index(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

/// A word as text: "quoted text" loses its quotes (and escapes), anything else is as written.
std::string Word(const std::string& arg) {
    if (arg.size() < 2 || arg.front() != '"') return arg;
    // Reading the word as a JSON string resolves its escapes. The false argument turns a parse
    // failure into a discarded value instead of an exception, and then the raw text is kept.
    const nlohmann::json j = nlohmann::json::parse(arg, nullptr, false);
    return j.is_string() ? j.get<std::string>() : arg;
}

// Throws when the argument does not fit its letter. The letter s has no case of its own: any word
// will do.
void CheckForm(const ScriptLine& line, char form, const std::string& arg) {
    switch (form) {
        case 'n':
            // A bound keeps a typo (1e18) from hanging the run or wrapping the frame count.
            if (!Number(arg) || *Number(arg) < 0 || *Number(arg) > ScenarioRunner::MAX_WAIT)
                throw ScriptError(line.number, "expected seconds (a number from 0 to " +
                                                   std::to_string(int(ScenarioRunner::MAX_WAIT)) +
                                                   "), got '" + arg + "'");
            break;
        case 'v':
            // Only the nesting depth is tested here; the text becomes a JSON value when the line
            // runs.
            if (engine::Status depth = engine::Json::CheckDepth(arg); !depth)
                throw ScriptError(line.number, "value " + engine::Json::Shorten(arg) + ": " + depth.Error());
            break;
        case 'k':
            if (!engine::Window::IsKeyName(Word(arg)))
                throw ScriptError(line.number,
                                  "unknown key '" + arg + "' (a key name such as space, escape, f11, a)");
            break;
        case 'i':
            if (!Index(arg))
                throw ScriptError(line.number, "expected an index (an integer >= 0), got '" + arg + "'");
            break;
        case 'o':
            if (!ParseCompareOp(arg))
                throw ScriptError(line.number, "expected one of == != < <= > >=, got '" + arg + "'");
            break;
        default:
            break;
    }
}

std::string Brief(const nlohmann::json& j) {
    return engine::Json::Excerpt(j, 80);
}

// An empty result from Compare is reported with the text it filled in, apart from a comparison
// that ran and came out false. The operator is unwrapped untested, so opText must have passed form
// o.
void ExpectCompare(const ScriptLine& line, const std::string& what, const nlohmann::json& actual,
                   const std::string& opText, const std::string& valueText) {
    const CompareOp op = *ParseCompareOp(opText);
    const nlohmann::json expected = ParseValue(valueText);
    std::string error;
    const std::optional<bool> ok = Compare(actual, op, expected, &error);
    if (!ok) throw ScriptError(line.number, what + ": " + error);
    if (!*ok)
        throw ScriptError(line.number, "expected " + what + " " + opText + " " + Brief(expected) +
                                           ", actual " + Brief(actual));
}

// Walks backwards so that the newest event of that name is found. The pointer aims into `events`,
// which the caller must keep alive while using it.
const nlohmann::json* LastEvent(const nlohmann::json& events, const std::string& name) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if ((*it)["name"] == name) return &*it;
    }
    return nullptr;
}

// Game seconds that one frame stands for when a time is turned into frames: 0.5 s is 30 frames.
constexpr double FRAME = 1.0 / 60.0;

}  // namespace

// A new command needs a row here and a handler; lookup, validation and the list of names all read
// this table. It is built once and kept for the whole run of the program, so the pointers
// FindCommand hands out stay valid.
const std::vector<ScenarioRunner::CommandInfo>& ScenarioRunner::Commands() {
    static const std::vector<CommandInfo> kCommands = {
        {"wait", "n", "", false, &Runner::DoWait},
        {"press", "i", "", false, &Runner::DoPress},
        {"release", "i", "", false, &Runner::DoRelease},
        {"hold", "in", "", false, &Runner::DoHold},
        {"click", "s", "", false, &Runner::DoClick},
        {"tap-ball", "i", "", false, &Runner::DoTapBall},
        {"key", "k", "n", false, &Runner::DoKey},
        {"pause", "", "", false, &Runner::DoPause},
        {"resume", "", "", false, &Runner::DoResume},
        {"quit", "", "", false, &Runner::DoQuit},
        {"set", "sv", "", false, &Runner::DoSet},
        {"ads", "ss", "", false, &Runner::DoAds},
        {"cheat", "s", "", true, &Runner::DoCheat},
        {"dump", "", "s", false, &Runner::DoDump},
        {"expect", "sov", "", false, &Runner::DoExpect},
        {"expect-event", "s", "sov", false, &Runner::DoExpectEvent},
        {"expect-event-count", "soi", "", false, &Runner::DoExpectEventCount},
    };
    return kCommands;
}

const ScenarioRunner::CommandInfo* ScenarioRunner::FindCommand(const std::string& name) {
    for (const CommandInfo& s : Commands()) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

std::vector<std::string> ScenarioRunner::CommandNames() {
    std::vector<std::string> names;
    for (const CommandInfo& s : Commands()) names.push_back(s.name);
    return names;
}

void ScenarioRunner::Validate(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        const CommandInfo* command = FindCommand(line.command);
        if (!command) throw ScriptError(line.number, "unknown command '" + line.command + "'");
        const std::string required = command->required, optional = command->optional;
        const size_t n = line.args.size();
        // For expect-event, with "s" and "sov", 1 or 4 arguments fit but 2 or 3 do not. For cheat,
        // any count from 1 up fits.
        const bool fits = n == required.size() ||
                          (!optional.empty() && n == required.size() + optional.size()) ||
                          (command->rest && n >= required.size());
        if (!fits) {
            std::string want = std::to_string(required.size());
            if (!optional.empty()) want += " or " + std::to_string(required.size() + optional.size());
            if (command->rest) want += " or more";
            throw ScriptError(line.number,
                              line.command + " takes " + want + " argument(s), got " + std::to_string(n));
        }
        const std::string forms = required + optional;
        // Arguments beyond the listed forms, possible only for a `rest` command, are not checked.
        for (size_t i = 0; i < n && i < forms.size(); ++i) CheckForm(line, forms[i], line.args[i]);
    }
}

void ScenarioRunner::Run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) Execute(line);
}

void ScenarioRunner::Execute(const ScriptLine& line) {
    const CommandInfo* command = FindCommand(line.command);
    if (!command) throw ScriptError(line.number, "unknown command '" + line.command + "'");
    // Other exceptions carry no script line, so they are wrapped with this one and the command
    // name. ScriptError is caught first because it is a std::exception too and would otherwise be
    // wrapped a second time.
    try {
        (this->*command->run)(line);
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ScriptError(line.number, line.command + ": " + e.what());
    }
}

// Rounds to the nearest frame: 0.02 s is 1.2 frames and runs one, 0.005 s is 0.3 and runs none.
// The longest allowed wait, 3600 s, is 216000 frames.
void ScenarioRunner::Wait(double seconds) {
    const long frames = std::lround(seconds / FRAME);
    for (long i = 0; i < frames; ++i) m_session.Frame();
}

// Asks for the buttons anew each time, so the index is checked against the level as it stands when
// the line runs. The argument must have passed form i.
engine::Vector2 ScenarioRunner::ButtonAt(const ScriptLine& line, const std::string& arg) const {
    const int index = *Index(arg);
    const std::vector<SpawnButtonView> buttons = m_session.Buttons();
    if (index >= int(buttons.size()))
        throw ScriptError(line.number, "no spawn button " + arg + " (the level has " +
                                           std::to_string(buttons.size()) + ")");
    return buttons[index].screen;
}

void ScenarioRunner::DoWait(const ScriptLine& l) {
    Wait(*Number(l.args[0]));
}
void ScenarioRunner::DoPress(const ScriptLine& l) {
    m_pointer.Press(ButtonAt(l, l.args[0]));
}
// The pointer lets go at the point of the last press, whichever button the index names.
void ScenarioRunner::DoRelease(const ScriptLine& l) {
    ButtonAt(l, l.args[0]);  // the index must still name a button
    m_pointer.Release();
}
// A hold of 0.5 s is 30 frames: one run by the press and 29 by the wait. The release then runs a
// frame of its own. A hold shorter than a frame still gets the press frame.
void ScenarioRunner::DoHold(const ScriptLine& l) {
    m_pointer.Press(ButtonAt(l, l.args[0]));
    // The press frame counts towards the hold.
    Wait(std::max(0.0, *Number(l.args[1]) - FRAME));
    m_pointer.Release();
}

void ScenarioRunner::DoClick(const ScriptLine& l) {
    if (auto error = m_pointer.Click(Word(l.args[0]))) throw ScriptError(l.number, "click: " + *error);
}

// The index counts in the order of the level view's ball list, the same order LevelJson writes, so
// a dump shows which ball a number means.
void ScenarioRunner::DoTapBall(const ScriptLine& l) {
    const std::optional<LevelView> level = m_session.Level();
    if (!level) throw ScriptError(l.number, "tap-ball: no level in play");
    const int k = *Index(l.args[0]);
    if (k >= int(level->balls.size()))
        throw ScriptError(l.number, "tap-ball: no ball " + l.args[0] + " (the level lists " +
                                        std::to_string(level->balls.size()) + ")");
    m_pointer.Tap(level->balls[k].screen);
}

// With a time of 0.1 the key is down for six frames, one run by KeyDown and five by the wait.
// Without a time it is down for one.
void ScenarioRunner::DoKey(const ScriptLine& l) {
    if (l.args.size() == 1) {
        m_pointer.Key(Word(l.args[0]));
        return;
    }
    // Held like `hold`: the press frame counts towards the time.
    m_pointer.KeyDown(Word(l.args[0]));
    Wait(std::max(0.0, *Number(l.args[1]) - FRAME));
    m_pointer.KeyUp(Word(l.args[0]));
}
// Runs no frame itself, unlike the input commands, so whatever the game does on its next frame
// shows only after a line that runs one.
void ScenarioRunner::DoPause(const ScriptLine&) {
    engine::Application::NotifyPause(true);
}
void ScenarioRunner::DoResume(const ScriptLine&) {
    engine::Application::NotifyPause(false);
}
void ScenarioRunner::DoQuit(const ScriptLine&) {
    engine::Application::NotifyQuit();
}
// The field name is passed on as written, without the unquoting that Word does, while the value is
// parsed.
void ScenarioRunner::DoSet(const ScriptLine& l) {
    m_session.SetField(l.args[0], ParseValue(l.args[1]));
}

void ScenarioRunner::DoAds(const ScriptLine& l) {
    if (auto error = m_session.SteerAds(Word(l.args[0]), Word(l.args[1])))
        throw ScriptError(l.number, "ads: " + *error);
}

// The first word names the cheat and the others become its arguments, without their quotes: `cheat
// a "b c"` passes a with the single argument b c.
void ScenarioRunner::DoCheat(const ScriptLine& l) {
    std::vector<std::string> args;
    for (size_t i = 1; i < l.args.size(); ++i) args.push_back(Word(l.args[i]));
    if (auto error = m_session.Cheat(Word(l.args[0]), args)) throw ScriptError(l.number, "cheat: " + *error);
}

void ScenarioRunner::DoDump(const ScriptLine& l) {
    const std::string text = BuildState(m_session).dump(2);
    if (l.args.empty()) {
        // Flushed so that the dump is out before the next line runs.
        m_out << text << '\n' << std::flush;
        return;
    }
    const std::string path = Word(l.args[0]);
    std::ofstream file(path);
    file << text << '\n';
    // Writing to a stream that failed to open does nothing and leaves it failed, so this one test
    // also covers a path that could not be opened.
    if (!file) throw ScriptError(l.number, "dump: cannot write '" + path + "'");
}

void ScenarioRunner::DoExpect(const ScriptLine& l) {
    // Kept in a local because `actual` points into it until the comparison is done.
    const nlohmann::json state = BuildState(m_session);
    const nlohmann::json* actual = FindPath(state, l.args[0]);
    if (!actual) throw ScriptError(l.number, "expect: the state has no '" + l.args[0] + "'");
    ExpectCompare(l, l.args[0], *actual, l.args[1], l.args[2]);
}

void ScenarioRunner::DoExpectEvent(const ScriptLine& l) {
    const nlohmann::json events = m_session.Events();
    const std::string name = Word(l.args[0]);
    const nlohmann::json* event = LastEvent(events, name);
    if (!event) throw ScriptError(l.number, "expect-event: no event '" + name + "' was pushed");
    // With a name alone, it is enough that such an event was pushed at least once.
    if (l.args.size() == 1) return;
    const std::string& param = l.args[1];
    const nlohmann::json* actual = FindPath((*event)["params"], param);
    // A parameter called value comes first; only when the params have none is the event's own
    // value field used.
    if (!actual && param == "value") actual = &(*event)["value"];
    if (!actual)
        throw ScriptError(l.number, "expect-event: the last '" + name + "' has no parameter '" + param + "'");
    ExpectCompare(l, name + "." + param, *actual, l.args[2], l.args[3]);
}

// No match is not an error here, so a count compared with == 0 can assert that an event was not
// pushed.
void ScenarioRunner::DoExpectEventCount(const ScriptLine& l) {
    const std::string name = Word(l.args[0]);
    int count = 0;
    for (const nlohmann::json& e : m_session.Events()) count += e["name"] == name ? 1 : 0;
    ExpectCompare(l, "count of '" + name + "'", count, l.args[1], l.args[2]);
}

std::optional<std::vector<ScriptLine>> LoadScenario(const std::string& path, std::ostream& err) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << path << ": cannot read the scenario\n";
        return std::nullopt;
    }
    // Read with a bound: a device or a runaway file (/dev/zero) must not eat the memory.
    std::string text(ScenarioRunner::MAX_FILE_BYTES + 1, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(file.gcount()));
    // The buffer holds one byte more than the limit, so a file of exactly 4194304 bytes passes and
    // one more byte is refused, without asking for a size that a device may not report.
    if (text.size() > ScenarioRunner::MAX_FILE_BYTES) {
        err << path << ": the scenario is larger than " << ScenarioRunner::MAX_FILE_BYTES / (1024 * 1024)
            << " MiB; a scenario is a text of commands\n";
        return std::nullopt;
    }
    try {
        std::vector<ScriptLine> lines = ParseScript(text);
        ScenarioRunner::Validate(lines);
        return lines;
    } catch (const ScriptError& e) {
        err << path << ":" << e.line << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

// Catching ScriptError covers standard exceptions from handlers too, since Execute wraps them.
// Lines that ran before the failing one are not undone.
int RunScenario(GameSession& session, const std::vector<ScriptLine>& lines, const std::string& path,
                std::ostream& out, std::ostream& err) {
    try {
        ScenarioRunner runner(session, out);
        runner.Run(lines);
    } catch (const ScriptError& e) {
        err << path << ":" << e.line << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

int RunScenarioFile(GameSession& session, const std::string& path, std::ostream& out, std::ostream& err) {
    const std::optional<std::vector<ScriptLine>> lines = LoadScenario(path, err);
    // 2 means that no line ran, 1 that a line failed while running.
    return lines ? RunScenario(session, *lines, path, out, err) : 2;
}

}  // namespace app
