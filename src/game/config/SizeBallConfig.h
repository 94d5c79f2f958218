#pragma once
#include <vector>

#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// One shape set: a ball template and a material per ball size (XL = 0 .. S = 3).
struct PakageBall {
    std::vector<TemplateRef> listBall;
    std::vector<MaterialRef> listMaterial;

    PX_RECORD_FIELDS(PakageBall, PX_FIELD(listBall) PX_FIELD(listMaterial))
    void Validate(Korvo::JsonReader& reader) const;
};

/// The shape sets by the profile's shape index: 0 plain, 1 animals, 3 donuts.
struct SizeBallConfig {
    std::vector<PakageBall> pakageBalls;

    PX_RECORD_FIELDS(SizeBallConfig, PX_FIELD(pakageBalls))
    void Validate(Korvo::JsonReader& reader) const;
};
