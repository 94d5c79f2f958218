/*
 * Rejects level data that could not be played: a negative ball amount, or a level whose
 * configurations hold no ball at all.
 */
#include "game/config/LevelConfig.h"

void BallConfig::Validate(Korvo::JsonReader& reader) const {
    if (amount < 0) {
        Korvo::JsonReader::Scope scope(reader, "amount");
        reader.Fail("must not be negative, found " + std::to_string(amount));
    }
}

void LevelConfig::Validate(Korvo::JsonReader& reader) const {
    if (ballConfigs.empty()) {
        Korvo::JsonReader::Scope scope(reader, "ballConfigs");
        reader.Fail("a level needs at least one ball configuration");
    }
    // One positive amount is enough: amounts 0, 5 return here, while 0, 0 reach the failure below.
    for (const BallConfig& ball : ballConfigs)
        if (ball.amount > 0) return;
    Korvo::JsonReader::Scope scope(reader, "ballConfigs");
    reader.Fail("every amount is 0: a level with no ball to drop never ends");
}
