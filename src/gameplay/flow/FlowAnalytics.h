#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/sdk/AnalyticsValue.h"

/// One analytics event of the game flow: its name, value and own parameters (the services
/// controller adds the standard ones).
struct FlowEvent {
    std::string name;
    float value = 1;
    std::map<std::string, engine::AnalyticsValue> params;
};

/// The game flow's analytics, in one place: the events are built here, with their parameters
/// read at the push, and handed to the services controller's push.
class FlowAnalytics {
  public:
    using Push = std::function<void(const FlowEvent&)>;
    /// Where the events go (the services controller's push); none: they are only logged.
    static void SetPush(Push push);

    /// "play_level_first_time" with the level.
    static void PushPlayLevelFirstTime();
    /// "play_level" with the level.
    static void PushPlayLevel();
    /// "game_over" with the level and the level's play time.
    static void PushGameOver();
    /// An event by name with no parameters.
    static void PushEvent(const std::string& name, float value);

    /// Whether "play_level_{level}" is pushed for `level`: a leading digit then only zeros.
    static bool IsMilestoneLevel(int level);

  private:
    static void Send(FlowEvent event);
};
