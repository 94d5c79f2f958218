/*
 * Rejects a range-removal record unless its list has exactly BALL_SIZE_COUNT entries, and reports
 * the problem under sizeBall.
 */
#include "game/config/BallEffectConfig.h"

#include <string>

#include "game/GameEnums.h"

void BallRemoveRage::Validate(Korvo::JsonReader& reader) const {
    if (sizeBall.size() == size_t(BALL_SIZE_COUNT)) return;
    Korvo::JsonReader::Scope scope(reader, "sizeBall");
    reader.Fail("needs one entry per ball size (XL, L, M, S), found " + std::to_string(sizeBall.size()));
}
