#include "gameplay/flow/FlowAnalytics.h"

#include "engine/time/Log.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/flow/FlowProfile.h"

namespace {
FlowAnalytics::Push& Target() {
    static FlowAnalytics::Push s_Push;
    return s_Push;
}

FlowEvent LevelEvent(const char* name) {
    FlowEvent event{name, 1, {}};
    event.params["level"] = std::int64_t(FlowProfile().level);
    return event;
}
}  // namespace

void FlowAnalytics::SetPush(Push push) {
    Target() = std::move(push);
}

void FlowAnalytics::PushPlayLevelFirstTime() {
    Send(LevelEvent("play_level_first_time"));
}

void FlowAnalytics::PushPlayLevel() {
    Send(LevelEvent("play_level"));
}

void FlowAnalytics::PushGameOver() {
    FlowEvent event = LevelEvent("game_over");
    event.params["time"] = std::int64_t(_BaseBehaviour::Game().timePlayLevel);
    Send(std::move(event));
}

void FlowAnalytics::PushEvent(const std::string& name, float value) {
    Send(FlowEvent{name, value, {}});
}

bool FlowAnalytics::IsMilestoneLevel(int level) {
    if (level < 1) return false;
    while (level >= 10) {
        if (level % 10 != 0) return false;
        level /= 10;
    }
    return true;
}

void FlowAnalytics::Send(FlowEvent event) {
    if (Target()) {
        Target()(event);
        return;
    }
    engine::Log::Info("analytics event (no services controller): " + event.name);
}
