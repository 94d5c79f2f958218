/*
 * Searches for ball amounts that fit a level. Propose first finds the largest total that fits
 * under the first drop order and seed, then takes the plan's share of it and lowers that until
 * every order and seed wins with enough room. Amounts turns a total into a configuration, and Room
 * judges it by running the fit check.
 */
#include "scene/AmountProposer.h"

#include <algorithm>
#include <cmath>

namespace {
// Negative, so a lost run fails the capacity test of room >= 0.
constexpr float LOST = -1.f;
constexpr int MAX_TOTAL = 400;
}  // namespace

LevelConfig AmountProposer::Amounts(const AmountPlan& plan, int total) {
    float sum = 0.f;
    for (const auto& [ball, share] : plan.mix) sum += share;
    LevelConfig level;
    level.levelPrefab.name = plan.level;
    for (const auto& [ball, share] : plan.mix) {
        // Each kind gets at least one ball and is rounded by itself, so the sum can differ from
        // total: 10 balls shared 2:1:1 give 5, 3 and 3, which is 11.
        const int amount = std::max(1, int(std::lround(float(total) * share / std::max(sum, 1e-6f))));
        level.ballConfigs.push_back(BallConfig{amount, TemplateRef{ball}});
    }
    return level;
}

// Returns the smallest room over the runs, and LOST as soon as one fails. The short form reads the
// first order and seed, so neither list may be empty.
float AmountProposer::Room(const AmountPlan& plan, const LevelConfig& level, bool allOrders) const {
    float least = 1e9f;
    const size_t orderCount = allOrders ? orders.size() : 1;
    const size_t seedCount = allOrders ? seeds.size() : 1;
    for (size_t o = 0; o < orderCount; ++o) {
        for (size_t s = 0; s < seedCount; ++s) {
            const LevelFitCheck::Outcome out =
                m_Check.Check(level, orders[o], plan.fixedZ, plan.shapeSet, seeds[s]);
            if (!out.templatesFound || !out.result.Won()) return LOST;
            least = std::min(least, out.result.room);
        }
    }
    return least;
}

AmountProposal AmountProposer::Propose(const AmountPlan& plan) const {
    AmountProposal p;
    if (plan.mix.empty()) return p;
    // Capacity: grow until the mix no longer fits, then bisect.
    auto fits = [&](int total) { return Room(plan, Amounts(plan, total), false) >= 0.f; };
    // Past maxBalls / fill the proposal is maxBalls whatever the capacity.
    const int limit = std::min(MAX_TOTAL, int(std::ceil(float(plan.maxBalls) / plan.fill)) + 1);
    int good = 0, bad = int(plan.mix.size());
    while (bad <= limit && fits(bad)) {
        good = bad;
        bad *= 2;
    }
    // The doubling may jump past the limit. With 3 kinds and a limit of 121, 96 fits and 192 is
    // too far, so the bisection runs between 96 and 122.
    bad = std::min(bad, limit + 1);
    while (bad - good > 1) {
        const int mid = (good + bad) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    p.capacity = good;
    // The plan's share of it, lowered until every order leaves some room.
    const int wanted = std::min(plan.maxBalls, int(std::floor(plan.fill * float(good))));
    for (int total = std::max(int(plan.mix.size()), wanted); total >= 1; --total) {
        const LevelConfig level = Amounts(plan, total);
        const float room = Room(plan, level, true);
        if (room >= minRoom) {
            p.level = level;
            p.room = room;
            p.fits = true;
            // Summed from the amounts, since rounding can move them off the total asked for.
            for (const BallConfig& b : level.ballConfigs) p.total += b.amount;
            return p;
        }
        if (total <= int(plan.mix.size())) break;
    }
    // Nothing had enough room: only the capacity has been filled in.
    return p;
}
