#pragma once
#include <vector>

#include "game/GameEnums.h"
#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// A stage of the progress-age gift: the levels `levelBegin`..`levelEvolve` (inclusive) and
/// what completing it gives.
struct InfoAge {
    int id = 0;
    int levelBegin = 0;
    int levelEvolve = 0;
    SpriteRef iconAge;
    SpriteRef iconToyAge;
    ShopItemType typeReward = ShopItemType::Ball;

    PX_RECORD_FIELDS(InfoAge, PX_FIELD(id) PX_FIELD(levelBegin) PX_FIELD(levelEvolve) PX_FIELD(iconAge)
                                  PX_FIELD(iconToyAge) PX_FIELD(typeReward))
    void Validate(Korvo::JsonReader& reader) const;
};

struct DataProgressAge {
    std::vector<InfoAge> stageAge;
    int coinPerLevel = 25;  ///< shown on the gift; a gold pack pays ten times it

    PX_RECORD_FIELDS(DataProgressAge, PX_FIELD(stageAge) PX_FIELD(coinPerLevel))
};
