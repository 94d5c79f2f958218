#pragma once
#include <string>
#include <vector>

struct DataShop;
struct PlayerSecret;

/// Puts a loaded profile's values back in range (a forged or damaged store must not crash
/// or wrap the game's arithmetic): levels 1..MAX_LEVEL, gold 0..MAX_GOLD, counters not
/// negative, the gift bar 0..1, known shape sets, and shop ids the shop has (checked only
/// where `shop` lists items). Answers one line per value changed, naming the field.
std::vector<std::string> CheckProfile(PlayerSecret& profile, const DataShop& shop);
