/*
 * Checks the shop data for what index lookups rely on: each theme and ball sits at the position
 * its id names, and the default materials match the number of ball sizes.
 */
#include "game/config/DataShop.h"

#include <string>

#include "game/GameEnums.h"

namespace {

// Items are looked up by id as an index.
void RequireIdIsIndex(const std::vector<ItemShop>& items, const char* member, Korvo::JsonReader& reader) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == int(i)) continue;
        // The three scopes stay open until the failure is reported, placing it at list, position
        // and id: ids 0, 2 fail at position 1.
        Korvo::JsonReader::Scope list(reader, member);
        Korvo::JsonReader::Scope item(reader, i);
        Korvo::JsonReader::Scope id(reader, "id");
        reader.Fail("must equal the item's position " + std::to_string(i) + ", found " +
                    std::to_string(items[i].id));
    }
}

}  // namespace

void DataShop::Validate(Korvo::JsonReader& reader) const {
    RequireIdIsIndex(themes, "themes", reader);
    RequireIdIsIndex(balls, "balls", reader);
    if (materialBallDefault.size() != size_t(BALL_SIZE_COUNT)) {
        Korvo::JsonReader::Scope scope(reader, "materialBallDefault");
        reader.Fail("needs one entry per ball size (XL, L, M, S), found " +
                    std::to_string(materialBallDefault.size()));
    }
}
