/*
 * Draws a random theme id from the registry's current theme list and unlock map.
 */
#include "ui/end/Constants.h"

#include "game/_BaseBehaviour.h"
#include "ui/end/ThemePick.h"

int Constants::RadomTheme() {
    return ThemePick::Pick(int(_BaseBehaviour::Config().dataShop.themes.size()),
                           _BaseBehaviour::PlayerData().idThemeUnlock);
}
