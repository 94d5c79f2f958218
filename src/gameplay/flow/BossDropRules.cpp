/*
 * Answers two questions for the ball-drop boss from its configuration and the button row, keeping
 * no state between calls.
 */
#include "gameplay/flow/BossDropRules.h"

#include <algorithm>

#include "gameplay/Ball.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "util/RandomUtils.h"

bool BossDropRules::IsLevelInListBan(const BossLevelConfig& config, const TemplateRef& levelPrefab) {
    return std::find(config.listBanLevel.begin(), config.listBanLevel.end(), levelPrefab) !=
           config.listBanLevel.end();
}

std::optional<BallSize> BossDropRules::GetBallSizeDrop(
    const BossLevelConfig& config, const std::vector<engine::Ref<ButtonSpawnBall>>& listBtnSpawn) {
    std::vector<BallSize> shown;
    for (const auto& ref : listBtnSpawn) {
        ButtonSpawnBall* button = ref.Get();
        // activeInHierarchy also rules out buttons under a hidden parent, so a hidden row yields
        // no size at all.
        if (button && button->gameObject().activeInHierarchy() && button->ball)
            shown.push_back(button->ball->ballSize);
    }
    if (shown.empty()) return std::nullopt;
    std::vector<BallSize> candidates;
    std::vector<float> weights;
    for (const BossLevelDropBallConfig& drop : config.listDropBallConfig) {
        // candidates and weights grow together, so the drawn index fits both. With A and B shown
        // and rates A 1, C 5, B 3, the weights are {1, 3} and index 1 means B. Two buttons of one
        // size do not raise its chance.
        if (std::find(shown.begin(), shown.end(), drop.ballSize) == shown.end()) continue;
        candidates.push_back(drop.ballSize);
        weights.push_back(drop.rate);
    }
    if (candidates.empty()) return shown.front();
    return candidates[size_t(Korvo::RandomUtils::WeightRandom(weights))];
}
