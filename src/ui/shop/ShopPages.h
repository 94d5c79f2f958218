#pragma once
#include <map>
#include <vector>

#include "game/GameEnums.h"
#include "game/config/DataShop.h"
#include "game/profile/PlayerSecret.h"

/// One page of the shop as the profile and the shop data have it.
struct ShopPage {
    TypeItemShop type;
    const std::vector<ItemShop>& items;
    std::map<int, bool>& unlocked;
    int& selected;

    int Count() const { return int(items.size()); }
    /// Every id but the last holds an item a player can own; the last is a placeholder.
    bool IsAllUnlocked() const { return int(unlocked.size()) >= Count(); }
};

namespace ShopPages {
ShopPage Of(TypeItemShop type, const DataShop& shop, PlayerSecret& player);
/// Registers the page's placeholder (its last id) as unlocked, so no draw picks it.
void MarkPlaceholder(const ShopPage& page);
/// A uniform pick among the page's locked ids 1..N-1 drawn from `draw(1, N - 1)`; -1 when
/// none is locked.
template <class Draw>
int PickLocked(const ShopPage& page, Draw draw) {
    if (page.IsAllUnlocked() || page.Count() < 2) return -1;
    int id = 0;
    do {
        id = draw(1, page.Count() - 1);
    } while (page.unlocked.count(id) > 0);
    return id;
}
}  // namespace ShopPages
