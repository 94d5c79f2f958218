#pragma once
#include <functional>

namespace engine {

/// An application notice as a tap sees it.
enum class Notice { Pause, Resume, Quit };

/// Sees and feeds what reaches a game from outside, frame by frame: a recording notes it, a
/// replay supplies it instead of the window. Installed per context; the host and the
/// application notices call it.
struct FrameTap {
    /// Replaces the window's event poll at the start of each frame (the clock has moved).
    std::function<void()> poll;
    /// After the frame's input was taken (Input::BeginFrame), before anything reacts to it.
    std::function<void()> input;
    /// Each pause, resume and quit notice as it goes out, whoever sends it.
    std::function<void(Notice)> notice;
    /// Set by the host while a frame runs: a notice then comes from the game or the window.
    bool inFrame = false;

    /// The tap of the current context; null when none is installed.
    static FrameTap* Current();
    /// Installs `tap` on the current context (a copy); an empty tap removes it.
    static void Install(FrameTap tap);
    static void Remove();
};

}  // namespace engine
