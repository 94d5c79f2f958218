#pragma once
#include <map>

/// The random theme a full gift offers: one of the themes 1 .. N-2 the player has not
/// unlocked (0 is the default, N-1 the shop's own), drawn with equal chance; 0 when every
/// theme is unlocked or none is left to draw.
class ThemePick {
  public:
    static int Pick(int themeCount, const std::map<int, bool>& idThemeUnlock);
};
