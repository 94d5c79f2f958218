#pragma once
#include <string>

namespace Korvo::TrackingEvent {

/// The events pushed by name, without a class.
struct NamedEvents {
    static constexpr const char* SHOW_FULL_AD = "show_full_ad";
    static constexpr const char* INTER_50 = "inter_50";
    static constexpr const char* SHOW_REWARD_AD = "show_reward_ad";
    static constexpr const char* REWARD_15 = "reward_15";
    static constexpr const char* CLICK_BANNER_ADS = "click_banner_ads";
    /// The A/B report's parameter: the variant's name.
    static constexpr const char* AB_VERSION_PARAM = "version";

    /// "play_level_{level}".
    static std::string PlayLevelMilestone(int level) { return "play_level_" + std::to_string(level); }
    /// The levels that get a "play_level_{level}" event: a leading digit followed only by
    /// zeros (1 to 9, 10, 20 ... 90, 100, 200 ...).
    static bool IsMilestoneLevel(int level);
};

}  // namespace Korvo::TrackingEvent
