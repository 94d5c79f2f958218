/*
 * Turns pointer releases into a request to open the menu or ask for the password. Release tests
 * the place through InEnabledCorner and keeps the run's length in m_TestIndex between calls. A
 * release elsewhere, or a completed run, sets it back to 0.
 */
#include "devtools/cheat/CornerGesture.h"

namespace _KorvoModules {

bool CornerGesture::InEnabledCorner(engine::Vector2 p, engine::Vector2 screen) const {
    const bool left = p.x<0.2f * screen.x, right = p.x> 0.8f * screen.x;
    const bool bottom = p.y<0.2f * screen.y, top = p.y> 0.8f * screen.y;
    const auto on = [this](PositionActivate corner) { return (positionActivate & int(corner)) != 0; };
    return (top && left && on(PositionActivate::TopLeft)) ||
           (top && right && on(PositionActivate::TopRight)) ||
           (bottom && left && on(PositionActivate::BotLeft)) ||
           (bottom && right && on(PositionActivate::BotRight));
}

CornerGesture::Result CornerGesture::Release(engine::Vector2 position, engine::Vector2 screen,
                                             bool haveInputPassword) {
    if (!InEnabledCorner(position, screen)) {
        m_TestIndex = 0;
        return Result::None;
    }
    const int before = m_TestIndex++;
    // before is the count without this release, so 2 means the third in a row and 7 the eighth.
    if (before == 2 && haveInputPassword) {
        m_TestIndex = 0;
        return Result::Open;
    }
    if (before == 7) {
        m_TestIndex = 0;
        return haveInputPassword ? Result::Open : Result::AskPassword;
    }
    return Result::None;
}

}  // namespace _KorvoModules
