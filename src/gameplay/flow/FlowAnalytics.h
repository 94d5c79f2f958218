#pragma once
#include <string>

#include "services/controller/AnalyticParams.h"

/// The game flow's analytics, in one place: each level event with its parameters read at the
/// push, handed to the services controller (which adds the standard ones). Without a
/// services controller the event is only logged.
class FlowAnalytics {
  public:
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
    static void Push(const std::string& name, float value, Korvo::AnalyticParams params);
};
