/*
 * Drops the ball kinds without balls, measures each remaining template once, sorts by that scale
 * and then discards it. The authored configuration is only read.
 */
#include "gameplay/flow/WorkingLevelConfig.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "gameplay/AssetLibrary.h"

namespace {
// A missing template counts as scale 0, so its kind sorts behind those with a positive scale
// instead of failing the build.
float TemplateScale(const TemplateRef& ref) {
    const engine::GameObject* templ = AssetLibrary::Template(ref);
    return templ ? templ->transform().localScale().x : 0.f;
}
}  // namespace

LevelConfig BuildWorkingLevelConfig(const LevelConfig& authored) {
    struct Entry {
        BallConfig config;
        float scale;
    };
    std::vector<Entry> entries;
    for (const BallConfig& ball : authored.ballConfigs) {
        if (ball.amount > 0)
            entries.push_back({BallConfig{ball.amount, ball.ballPrefab}, TemplateScale(ball.ballPrefab)});
    }
    // Stability keeps the button order predictable: kinds A, B, C with scales 1, 2, 1 come out as
    // B, A, C.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.scale > b.scale; });
    LevelConfig working;
    working.levelPrefab = authored.levelPrefab;
    for (Entry& e : entries) working.ballConfigs.push_back(std::move(e.config));
    return working;
}
