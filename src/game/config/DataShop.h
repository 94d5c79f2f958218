#pragma once
#include <vector>

#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// A shop item: a theme (background) or a ball skin (textures by size, a mesh).
struct ItemShop {
    int id = 0;
    SpriteRef icon;
    SpriteRef bgTheme;
    std::vector<TextureRef> listTexture;
    MeshRef meshModel;
    int price = 0;

    PX_RECORD_FIELDS(ItemShop, PX_FIELD(id) PX_FIELD(icon) PX_FIELD(bgTheme) PX_FIELD(listTexture)
                                   PX_FIELD(meshModel) PX_FIELD(price))
};

/// The shop: themes and ball skins indexed by their id (entry 0 is the free default), and
/// the ball materials.
struct DataShop {
    std::vector<ItemShop> themes;
    std::vector<ItemShop> balls;
    MaterialRef materialBall;
    MaterialRef blurMaterialBall;
    std::vector<MaterialRef> materialBallDefault;  ///< by ball size, for the default skin

    PX_RECORD_FIELDS(DataShop, PX_FIELD(themes) PX_FIELD(balls) PX_FIELD(materialBall)
                                   PX_FIELD(blurMaterialBall) PX_FIELD(materialBallDefault))
    void Validate(Korvo::JsonReader& reader) const;
};
