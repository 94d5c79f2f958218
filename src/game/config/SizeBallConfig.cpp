/*
 * Checks that the shape sets can serve a drop of any size: at least one set must exist, and each
 * set must hold exactly one ball template and one material per ball size.
 */
#include "game/config/SizeBallConfig.h"

#include <string>

#include "game/GameEnums.h"

namespace {

template <class T>
void RequireOnePerSize(const std::vector<T>& list, const char* member, Korvo::JsonReader& reader) {
    // The count must match exactly, so a surplus entry is refused as well as a missing one.
    if (list.size() == size_t(BALL_SIZE_COUNT)) return;
    Korvo::JsonReader::Scope scope(reader, member);
    reader.Fail("needs one entry per ball size (XL, L, M, S), found " + std::to_string(list.size()));
}

}  // namespace

void SizeBallConfig::Validate(Korvo::JsonReader& reader) const {
    if (!pakageBalls.empty()) return;
    Korvo::JsonReader::Scope scope(reader, "pakageBalls");
    reader.Fail("is empty; the plain shape set (entry 0) is needed to drop any ball");
}

void PakageBall::Validate(Korvo::JsonReader& reader) const {
    RequireOnePerSize(listBall, "listBall", reader);
    RequireOnePerSize(listMaterial, "listMaterial", reader);
}
