/*
 * Turns a player's level number into the level configuration to build. The number first passes
 * through the difficulty remap, then the feature flags pick a set, a bonus rule may replace that
 * set, and the index walks the set's tutorial, main and generated lists in that order. A missing
 * entry throws std::out_of_range, which GetLevelConfig lets through to its caller and
 * IsTutorialLevel turns into false. Validate refuses empty main lists, and a separate filter thins
 * the generated levels of levelFixedZ by weight.
 */
#include "game/config/LevelDatabase.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/time/Log.h"
#include "game/Game.h"
#include "util/NumberText.h"

namespace {

// The returned reference points into the list, so it holds only while that list is left unchanged.
template <class T>
const T& At(const std::vector<T>& list, int index, const std::string& what) {
    if (index < 0 || size_t(index) >= list.size())
        throw std::out_of_range(what + " has no entry " + std::to_string(index) + " (it has " +
                                std::to_string(list.size()) + ")");
    return list[size_t(index)];
}

// The position after wrapping past the end of a list; an empty list fails like a missing entry.
int Wrap(int offset, const std::vector<LevelConfig>& list, const std::string& what) {
    // An empty list would make the modulo below divide by zero.
    if (list.empty()) throw std::out_of_range(what + " is empty");
    return offset % int(list.size());
}

float Lookup(const std::unordered_map<std::string, float>& table, const std::string& name, const char* kind) {
    auto it = table.find(name);
    // An unknown name throws instead of weighing 0, which would silently skew the filter's result.
    if (it == table.end())
        throw std::out_of_range(std::string("no weight for the ") + kind + " template \"" + name + "\"");
    return it->second;
}

}  // namespace

const LevelDatabase::Param& LevelDatabase::ChooseLevelSet(int levelName, const Korvo::Game& game) const {
    if (game.isHaveTubeArtFix) return levelArtFixTube;
    // The random diagonal applies to levels 15, 20, 25 and so on; the strict comparison leaves out
    // 10.
    if (game.isHaveLineDiagonal || (game.isHaveRandomLevelDiagonal && levelName % 5 == 0 && levelName > 10))
        return levelDiagonalLine;
    if (game.isHaveBallFallFixedZ || game.isHaveNewTube) return levelNewTube;
    return levelNormal;
}

int LevelDatabase::RemappedLevel(int levelName, const Korvo::Game& game) const {
    if (!game.isHaveLevelDifficulty_V1) return levelName;
    const int index = levelName - 1;
    // Indices up to 99 map to themselves; higher ones cycle through entries 59..117. Level 101 has
    // index 100 and reads 59, level 159 has index 158 and reads 117, level 160 reads 59 again.
    const int position = index <= 99 ? index : 59 + ((index % 100) % 59);
    return At(dataConvertLevel.listParams, position, "dataConvertLevel.listParams").Old_Level;
}

bool LevelDatabase::IsTutorialLevel(int levelName, const Korvo::Game& game) const {
    if (levelName < 1) return false;
    try {
        const int played = RemappedLevel(levelName, game);
        return played >= 1 && size_t(played) <= ChooseLevelSet(played, game).listTutorial.size();
    } catch (const std::out_of_range&) {
        return false;  // no remap entry: GetLevelConfig reports that when the level is built
    }
}

const LevelConfig& LevelDatabase::GetLevelConfig(int levelName, Korvo::Game& game, int& indexShape) const {
    if (levelName < 1) {  // no entry; and INT_MIN - 1 would wrap
        engine::Log::Info("levelIndex:" + std::to_string(static_cast<long long>(levelName) - 1));
        throw std::out_of_range("level " + std::to_string(levelName) + " is not a level (levels start at 1)");
    }
    // From here on the set choice, the bonus rule and the list index all use the remapped number,
    // not the player's.
    levelName = RemappedLevel(levelName, game);
    const int index = levelName - 1;
    const Param* set = &ChooseLevelSet(levelName, game);
    // A null set keeps the one already chosen. With no bonus mode on the lambda never runs, and
    // game.isHaveShape and indexShape keep the values they came in with.
    auto shape = [&](const Param* chosen, bool isHaveShape, int shapeIndex) {
        if (chosen) set = chosen;
        game.isHaveShape = isHaveShape;
        indexShape = shapeIndex;
    };
    const bool fifth = levelName % 5 == 0 && levelName >= 5;
    if (game.isHaveBonusLevelDonus) {
        if (fifth && levelName <= 35) {
            shape(&levelBonusDonut, true, 3);
        } else {
            shape(nullptr, false, 0);
        }
    }
    if (game.isHaveRandomBonusLevelDonus) shape(&levelBonusDonut, true, 3);
    if (game.isHaveBonusLevelAnimals) {
        if (fifth && (levelName <= 35 || game.isHaveBonusLevelAnimalsInfinite)) {
            shape(&levelBonusAnimal, true, 1);
        } else {
            shape(nullptr, false, 0);
        }
    }
    if (game.isHaveRandomBonusLevelAnimals) shape(&levelBonusAnimal, true, 1);

    engine::Log::Info("levelIndex:" + std::to_string(index));
    const int tutorials = int(set->listTutorial.size());
    const int mains = int(set->listLevel.size());
    if (index < tutorials) return At(set->listTutorial, index, "listTutorial");
    // With 3 tutorials and 10 main levels, index 13 gives offset 10, which wraps to main entry 0.
    if (!game.isHaveGenerateLevel)
        return At(set->listLevel, Wrap(index - tutorials, set->listLevel, "listLevel"), "listLevel");
    if (index < tutorials + mains) return At(set->listLevel, index - tutorials, "listLevel");
    return At(set->listLevelGenerate,
              Wrap(index - tutorials - mains, set->listLevelGenerate, "listLevelGenerate"),
              "listLevelGenerate");
}

size_t LevelDatabase::FilterLevelGenerateFixZ() {
    static const std::unordered_map<std::string, float> BALL_WEIGHT = {
        {"Ball XL", 24.f}, {"Ball L", 11.7f}, {"Ball M", 4.4f}, {"Ball S", 1.f}};
    static const std::unordered_map<std::string, float> MIN_LEVEL_WEIGHT = {
        {"Level 1", 201.6385f}, {"Level 2", 170.078f},  {"Level 3", 210.6108f}, {"Level 4", 143.9133f},
        {"Level 5", 465.9997f}, {"Level 6", 478.4507f}, {"Level 8", 314.1147f}};
    auto weightOf = [](const LevelConfig& level) {
        float weight = 0;
        // Five Ball XL and twenty Ball L weigh 5 * 24 + 20 * 11.7 = 354: enough for Level 1
        // (201.6385), too light for Level 5 (465.9997).
        for (const BallConfig& b : level.ballConfigs)
            weight += Lookup(BALL_WEIGHT, b.ballPrefab.name, "ball") * float(b.amount);
        return weight;
    };
    std::vector<LevelConfig>& generated = levelFixedZ.listLevelGenerate;
    if (generated.empty()) throw std::out_of_range("levelFixedZ.listLevelGenerate is empty");
    engine::Log::Info(Korvo::FloatText(weightOf(generated.front())));
    // Collected apart so that an unknown template name throws before the generated list is
    // touched.
    std::vector<LevelConfig> kept;
    for (const LevelConfig& level : generated) {
        if (weightOf(level) > Lookup(MIN_LEVEL_WEIGHT, level.levelPrefab.name, "level"))
            kept.push_back(level);
    }
    generated = std::move(kept);
    return generated.size();
}

// Every set the lookup can choose needs a main list; an empty one would fail only when a
// player reaches it.
void LevelDatabase::Validate(Korvo::JsonReader& reader) const {
    // Only the main lists are checked; a tutorial list may be empty, and level 1 then opens the
    // main list.
    const std::pair<const char*, const Param*> chosen[] = {{"levelNormal", &levelNormal},
                                                           {"levelNewTube", &levelNewTube},
                                                           {"levelDiagonalLine", &levelDiagonalLine},
                                                           {"levelBonusDonut", &levelBonusDonut},
                                                           {"levelBonusAnimal", &levelBonusAnimal},
                                                           {"levelArtFixTube", &levelArtFixTube}};
    for (const auto& [name, set] : chosen) {
        if (!set->listLevel.empty()) continue;
        Korvo::JsonReader::Scope member(reader, name);
        Korvo::JsonReader::Scope list(reader, "listLevel");
        reader.Fail("is empty; the level lookup needs at least one main level");
    }
}
