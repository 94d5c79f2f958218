#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/config/LevelConfig.h"
#include "scene/LevelFitCheck.h"

/// What a level should hold, before the amounts are known.
struct AmountPlan {
    std::string level;                               ///< level template
    std::vector<std::pair<std::string, float>> mix;  ///< ball template and its share of the balls
    float fill = 0.8f;                               ///< share of what the tube can take
    int maxBalls = 80;                               ///< never more balls than this
    int shapeSet = LevelFitCheck::NO_SHAPE_SET;      ///< judge with this shape set's balls
    bool fixedZ = false;                             ///< judge with the depth fixed
};

struct AmountProposal {
    LevelConfig level;
    int capacity = 0;  ///< most balls of the mix that fit (dropped largest first)
    int total = 0;     ///< balls proposed
    float room = 0.f;  ///< least room over the checked drop orders
    bool fits = false;
};

/// Proposes ball amounts by simulation: finds how many balls of the plan's mix the tube
/// takes, scales that by the plan's fill, and lowers the amounts until every drop order
/// and seed leaves the balls below the line with at least `minRoom` to spare.
class AmountProposer {
  public:
    explicit AmountProposer(const LevelFitCheck& check) : m_Check(check) {}

    float minRoom = 0.05f;
    std::vector<FitOptions::Order> orders{FitOptions::Order::LargestFirst, FitOptions::Order::SmallestFirst,
                                          FitOptions::Order::Alternating};
    std::vector<uint32_t> seeds{1, 2};

    AmountProposal Propose(const AmountPlan& plan) const;
    /// The amounts for `total` balls of the mix (every kind at least one).
    static LevelConfig Amounts(const AmountPlan& plan, int total);

  private:
    /// The least room over the orders and seeds, or a negative value when one fails.
    float Room(const AmountPlan& plan, const LevelConfig& level, bool allOrders) const;
    const LevelFitCheck& m_Check;
};
