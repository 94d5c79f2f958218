#pragma once
#include "analytics/events/TrackingGame.h"

namespace Korvo::TrackingEvent {

/// An event about the level being played: adds "level", the player's level at the push.
class Level : public Game {
  public:
    std::string Name() const override { return "LEVEL"; }
    AnalyticParams GetParams() const override;
};

/// The end of a level: adds "time", the whole seconds the level took.
class ResultLevel : public Level {
  public:
    std::string Name() const override { return "RESULT_LEVEL"; }
    AnalyticParams GetParams() const override;
};

}  // namespace Korvo::TrackingEvent
