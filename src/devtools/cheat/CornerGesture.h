#pragma once
#include "engine/core/Math.h"

namespace _KorvoModules {

/// Corners of the screen that count for the opening gesture (bit flags).
enum class PositionActivate : int { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };

/// Counts releases of the pointer in the enabled corners of the screen: the first opening
/// of a run takes eight in a row (then the password), later ones three.
class CornerGesture {
  public:
    enum class Result { None, AskPassword, Open };

    int positionActivate = int(PositionActivate::TopRight) | int(PositionActivate::BotLeft);

    /// A release at `position` (pixels from the bottom-left) on a `screen`-sized screen.
    Result Release(engine::Vector2 position, engine::Vector2 screen, bool haveInputPassword);
    /// Whether `position` is in a corner whose flag is set.
    bool InEnabledCorner(engine::Vector2 position, engine::Vector2 screen) const;
    int count() const { return m_TestIndex; }

  private:
    int m_TestIndex = 0;
};

}  // namespace _KorvoModules
