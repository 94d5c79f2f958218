#pragma once
#include <optional>
#include <string>

#include "game/GameEnums.h"

/// What the flow reads from ball templates, by template name.
class TemplateLookup {
  public:
    /// The size of the ball a ball template carries; none for an unknown name or a template
    /// without a ball.
    static std::optional<BallSize> BallSizeOf(const std::string& name);
};
