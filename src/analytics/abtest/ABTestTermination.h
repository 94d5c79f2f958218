#pragma once
#include <functional>
#include <string>

namespace Korvo {

/// How the game stops on a device when an A/B test is misconfigured: a player must never run
/// with half-applied variants. The reason is always written to the log first; the ending
/// itself (abort by default) can be replaced, so tests can watch it happen.
class ABTestTermination {
  public:
    using Handler = std::function<void(const std::string& reason)>;

    /// Logs `reason`, then runs the handler (abort when none is set).
    static void Terminate(const std::string& reason);
    /// Null restores the abort.
    static void SetHandler(Handler handler);
};

}  // namespace Korvo
