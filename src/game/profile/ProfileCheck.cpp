/*
 * Repairs a loaded profile in place and returns one line of text per correction, so a damaged
 * value costs the player that value and not the whole profile. Plain fields are checked first,
 * then the unlock tables against the shop, then the selected ids against the cleaned tables.
 */
#include "game/profile/ProfileCheck.h"

#include <cmath>
#include <map>

#include "game/config/DataShop.h"
#include "game/profile/PlayerSecret.h"

namespace {

struct Fixes {
    std::vector<std::string> lines;

    void Int(const char* field, int& value, int low, int high, int fallback) {
        if (value >= low && value <= high) return;
        lines.push_back(std::string(field) + " " + std::to_string(value) + " is outside " +
                        std::to_string(low) + ".." + std::to_string(high) + "; " + std::to_string(fallback) +
                        " is used");
        value = fallback;
    }

    // A count of 0 leaves no shop list to compare with, so every non-negative id stays. With 5
    // items, ids 0..4 stay, while 5 and -1 are dropped.
    void Unlocks(const char* field, std::map<int, bool>& table, int count) {
        for (auto it = table.begin(); it != table.end();) {
            if (it->first >= 0 && (count == 0 || it->first < count)) {
                ++it;
                continue;
            }
            lines.push_back(std::string(field) + " holds the unknown id " + std::to_string(it->first) +
                            "; it is dropped");
            // The erased iterator can no longer be advanced, so the loop goes on from the one
            // erase returns.
            it = table.erase(it);
        }
        table[0] = true;  // the free default is always owned
    }

    void Selected(const char* field, int& id, const std::map<int, bool>& unlocked) {
        auto it = unlocked.find(id);
        // An id stored as false counts as locked, like an absent one.
        if (it != unlocked.end() && it->second) return;
        lines.push_back(std::string(field) + " " + std::to_string(id) + " is not unlocked; 0 is used");
        id = 0;
    }
};

}  // namespace

std::vector<std::string> CheckProfile(PlayerSecret& p, const DataShop& shop) {
    Fixes fix;
    fix.Int("level", p.level, 1, PlayerSecret::MAX_LEVEL, 1);
    // Falls back to the level corrected just above: level 50 with a highestLevel of 2000000 yields
    // 50.
    fix.Int("highestLevel", p.highestLevel, 1, PlayerSecret::MAX_LEVEL + 1, p.level);
    fix.Int("gold", p.gold, 0, PlayerSecret::MAX_GOLD, 0);
    fix.Int("numberInterShow", p.numberInterShow, 0, PlayerSecret::MAX_GOLD, 0);
    if (p.indexShape != 0 && p.indexShape != 1 && p.indexShape != 3) {
        fix.lines.push_back("indexShape " + std::to_string(p.indexShape) +
                            " is not a shape set (0, 1, 3); 0 is used");
        p.indexShape = 0;
    }
    // NaN makes both range comparisons false, so it needs the finite test.
    if (!std::isfinite(p.giftProgress) || p.giftProgress < 0 || p.giftProgress > 1) {
        fix.lines.push_back("giftProgress " + std::to_string(p.giftProgress) + " is outside 0..1; 0 is used");
        p.giftProgress = 0;
    }
    for (int& shown : p.levelShowRate) fix.Int("levelShowRate", shown, 1, PlayerSecret::MAX_LEVEL, 1);
    // Must precede the selections: with 5 skins, an owned id 7 is dropped here and idSelectBall 7
    // then falls back to 0.
    fix.Unlocks("idBallUnlock", p.idBallUnlock, int(shop.balls.size()));
    fix.Unlocks("idThemeUnlock", p.idThemeUnlock, int(shop.themes.size()));
    fix.Selected("idSelectBall", p.idSelectBall, p.idBallUnlock);
    fix.Selected("idSelectTheme", p.idSelectTheme, p.idThemeUnlock);
    return fix.lines;
}
