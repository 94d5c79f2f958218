#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// One thing that reached the game from outside, in the order it came.
struct TapeEvent {
    enum class Kind : std::uint8_t {
        Pointer = 1,
        Key = 2,
        Text = 3,
        Notice = 4,
        Screen = 5,
        Action = 6,
        Web = 7
    };
    /// When it came: between two frames (before the clock moved) or at a frame's poll.
    enum class Slot : std::uint8_t { Between = 0, Poll = 1 };
    /// The runner's direct calls on the game.
    enum class Action : std::uint8_t { Set = 0, Ads = 1, Cheat = 2 };

    Kind kind = Kind::Pointer;
    Slot slot = Slot::Poll;
    /// Pointer: engine::PointerPhase; Key: 1 down, 0 up; Notice: engine::Notice; Action: Action.
    std::uint8_t code = 0;
    float x = 0, y = 0;         ///< pointer, picture pixels
    int width = 0, height = 0;  ///< screen
    std::uint32_t serial = 0;   ///< web answer: the request's number in the run
    int status = 0;             ///< web answer: HTTP status, 0 when none came
    /// Key name, typed text, an action's arguments, or a web answer's body and error.
    std::vector<std::string> words;

    bool operator==(const TapeEvent&) const = default;
};

/// One frame: the game clock's real seconds it ran at, and what came with it.
struct TapeFrame {
    double time = 0;
    std::vector<TapeEvent> events;

    bool operator==(const TapeFrame&) const = default;
};

/// How the recorded run was started.
struct TapeHeader {
    std::string gameVersion;
    std::string mode;  ///< "window", "autoplay", "scenario"
    unsigned seed = 1;
    int startLevel = 0;
    bool devGui = true;
    int width = 540, height = 960;  ///< the picture's size at the start
    std::int64_t wallStartNs = 0;   ///< wall-clock time at the start, ns since 1970 (UTC)
    std::string timeZone;           ///< where local dates were read; empty: not known
    /// The game's settings (command line and settings file), paths left out.
    std::map<std::string, std::string> settings;

    bool operator==(const TapeHeader&) const = default;
};

/// A file of the data dir as the run found it.
struct TapeFile {
    std::string name;
    std::string bytes;

    bool operator==(const TapeFile&) const = default;
};

/// What the recorded run ended in, for the replay to compare with.
struct TapeEnd {
    std::int64_t frames = 0;
    std::string stateDigest;                  ///< MD5 of the final state dump
    std::map<std::string, std::string> logs;  ///< analytics log name -> MD5

    bool operator==(const TapeEnd&) const = default;
};

/// A whole recording; `events after` the last frame are in `trailing`.
struct Tape {
    TapeHeader header;
    std::vector<TapeFile> files;
    std::vector<TapeFrame> frames;
    std::vector<TapeEvent> trailing;
    std::optional<TapeEnd> end;  ///< absent when the run was cut short (a crash, a kill)

    bool operator==(const Tape&) const = default;
};

}  // namespace app
