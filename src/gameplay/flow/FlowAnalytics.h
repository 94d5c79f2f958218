#pragma once
#include <string>

namespace Korvo {
class AnalyticEvent;
}

/// The game flow's analytics, in one place: the level events of the tracking catalogue,
/// handed to the services controller (which adds the standard parameters). Without a
/// services controller the event is only logged.
class FlowAnalytics {
  public:
    /// "play_level_first_time" with the level.
    static void PushPlayLevelFirstTime();
    /// "play_level" with the level, and "play_level_{level}" on the milestone levels.
    static void PushPlayLevel(int level);
    /// "game_over" with the level and the level's play time.
    static void PushGameOver();
    /// An event by name with no parameters.
    static void PushEvent(const std::string& name, float value);

  private:
    static void Push(const Korvo::AnalyticEvent& event);
};
