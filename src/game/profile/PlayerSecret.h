#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/profile/ProfileFieldCodecs.h"
#include "util/RecordFields.h"

/// The player's persistent profile. One instance, from Pool::Get<PlayerSecret>(), loaded
/// and saved only by the data controller; stored as JSON whose member names are the fields'.
struct PlayerSecret {
    /// The last level a profile can reach; level arithmetic stays at it instead of wrapping.
    static constexpr int MAX_LEVEL = 1'000'000;
    /// The most gold a profile can hold; payments above it are capped.
    static constexpr int MAX_GOLD = 1'000'000'000;

    std::string lastVersion;  ///< the application version of the last load
    bool isNoAds = false;     ///< not read: the no-ads state lives in the service data
    int gold = 0;
    int numberInterShow = 0;  ///< interstitials shown on `currentInterShowDate`
    engine::DateTime currentInterShowDate = engine::DateTime::MinValue;
    int level = 0;         ///< the level played next, from 1
    int highestLevel = 0;  ///< the level whose next build counts as its first play
    bool haveAlreadyRate = false;
    std::vector<int> levelShowRate;  ///< levels at which the rating prompt was shown
    std::map<int, bool> idBallUnlock{{0, true}};
    std::map<int, bool> idThemeUnlock{{0, true}};
    int idSelectBall = 0;   ///< 0 is the default look
    int idSelectTheme = 0;  ///< 0 is the default background
    bool isSoundOn = false;
    bool isVibrateOn = true;
    float giftProgress = 0;  ///< the end screen's gift bar, 0..1
    bool isUsedFreeShakeTube = false;
    int indexShape = 0;  ///< ball shape set: 0 plain, 1 animals, 3 donuts

    bool IsPlayLevelFirstTime() const { return level == highestLevel; }
    /// Makes a loaded profile usable: levels from 1.
    void AfterInit();
    /// One light haptic pulse when the player and the game both have vibration on.
    void Haptic() const;
    void IncreaseNumberInterShow(int value);
    /// Today's interstitials.
    int GetNumberInterShow();
    /// A new local day starts the count again.
    void CheckResetNumberInterShow();
    int GetShakeTubeTimes() const { return isUsedFreeShakeTube ? 1 : 0; }
    /// The next level after a win or a skip (stays at MAX_LEVEL).
    void AdvanceLevel() { level = level < MAX_LEVEL ? level + 1 : MAX_LEVEL; }
    /// Adds `amount` (negative to spend), kept within 0..MAX_GOLD.
    void AddGold(int amount);

    PX_RECORD_FIELDS(PlayerSecret,
                     PX_FIELD(lastVersion) PX_FIELD(isNoAds) PX_FIELD(gold) PX_FIELD(numberInterShow)
                         PX_FIELD(currentInterShowDate) PX_FIELD(level) PX_FIELD(highestLevel)
                             PX_FIELD(haveAlreadyRate) PX_FIELD(levelShowRate) PX_FIELD(idBallUnlock)
                                 PX_FIELD(idThemeUnlock) PX_FIELD(idSelectBall) PX_FIELD(idSelectTheme)
                                     PX_FIELD(isSoundOn) PX_FIELD(isVibrateOn) PX_FIELD(giftProgress)
                                         PX_FIELD(isUsedFreeShakeTube) PX_FIELD(indexShape))
};
