#pragma once
#include <vector>

#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// A level generator input: a level template and the ball templates to drop into it.
struct DataSpawnLevel {
    TemplateRef levelPrefab;
    std::vector<TemplateRef> listBall;

    PX_RECORD_FIELDS(DataSpawnLevel, PX_FIELD(levelPrefab) PX_FIELD(listBall))
};

struct ListDataSpawnLevel {
    std::vector<DataSpawnLevel> listDataSpawnLevel;

    PX_RECORD_FIELDS(ListDataSpawnLevel, PX_FIELD(listDataSpawnLevel))
};
