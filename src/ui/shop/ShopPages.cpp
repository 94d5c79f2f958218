/*
 * Binds a page type to its item list and profile fields by reference, so writes through a ShopPage
 * change the profile.
 */
#include "ui/shop/ShopPages.h"

namespace ShopPages {

ShopPage Of(TypeItemShop type, const DataShop& shop, PlayerSecret& player) {
    if (type == TypeItemShop::Ball) return {type, shop.balls, player.idBallUnlock, player.idSelectBall};
    return {type, shop.themes, player.idThemeUnlock, player.idSelectTheme};
}

void MarkPlaceholder(const ShopPage& page) {
    // emplace leaves an existing entry untouched.
    if (page.Count() > 0) page.unlocked.emplace(page.Count() - 1, true);
}

}  // namespace ShopPages
