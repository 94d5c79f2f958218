#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace engine {

/// The engine host: one frame loop with every module's work installed in the frame order,
/// on the machine's clock or a virtual one.
class Host {
  public:
    struct Options {
        bool virtualClock = false;  ///< headless runs and tests: time moves only in Step()
        unsigned seed = 1;
        /// Null records what would be drawn (headless); GL opens a window or, with no
        /// display, an offscreen context.
        Backend backend = Backend::Null;
        RendererOptions renderer;
        /// The wall-clock time a virtual clock starts at; empty: its fixed date.
        std::optional<std::chrono::system_clock::time_point> wallStart;
    };

    explicit Host(const Options& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    FrameLoop& loop() { return m_loop; }
    /// Runs one frame; on a virtual clock it first advances the clock by `dt`.
    void Frame(double dt = 1.0 / 60.0);
    /// Runs frames of 1/60 s until `seconds` of game-loop time have passed (virtual clock).
    void Run(double seconds);
    bool IsVirtual() const { return m_virtual != nullptr; }
    /// The virtual clock; null on the machine's clock.
    VirtualClock* virtualClock() { return m_virtual.get(); }
    /// Empty when the renderer started; else why it did not.
    const std::string& renderError() const { return m_renderError; }

  private:
    FrameLoop m_loop;
    std::unique_ptr<VirtualClock> m_virtual;
    std::string m_renderError;
};

}  // namespace engine
