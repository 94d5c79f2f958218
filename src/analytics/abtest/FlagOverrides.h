#pragma once
#include <string>
#include <vector>

#include "game/Game.h"

namespace Korvo {

/// A maker's switches over the A/B result: settings `flags.NAME=VALUE` (from `--config` or the
/// data dir's settings file) set the game-state field NAME after the A/B step. VALUE is a
/// JSON literal (true, 3, 0.5) or, when it is none, text (an enum's name).
class FlagOverrides {
  public:
    static constexpr const char* PREFIX = "flags.";

    /// One line per override that cannot apply (no such field, a value of the wrong kind),
    /// naming the setting; empty when every one fits.
    static std::vector<std::string> Check();
    /// Sets every override that fits; the others are logged as errors and left out.
    static void Apply(Game& game);
};

}  // namespace Korvo
