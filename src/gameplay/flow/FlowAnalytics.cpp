#include "gameplay/flow/FlowAnalytics.h"

#include <memory>

#include "engine/time/Log.h"
#include "game/_BaseBehaviour.h"
#include "services/controller/ServicesController.h"

namespace {
Korvo::AnalyticParams LevelParams() {
    return {{"level", _BaseBehaviour::PlayerData().level}};
}
}  // namespace

void FlowAnalytics::PushPlayLevelFirstTime() {
    Push("play_level_first_time", 1, LevelParams());
}

void FlowAnalytics::PushPlayLevel() {
    Push("play_level", 1, LevelParams());
}

void FlowAnalytics::PushGameOver() {
    Korvo::AnalyticParams params = LevelParams();
    params["time"] = _BaseBehaviour::Game().timePlayLevel;
    Push("game_over", 1, std::move(params));
}

void FlowAnalytics::PushEvent(const std::string& name, float value) {
    Push(name, value, {});
}

bool FlowAnalytics::IsMilestoneLevel(int level) {
    if (level < 1) return false;
    while (level >= 10) {
        if (level % 10 != 0) return false;
        level /= 10;
    }
    return true;
}

void FlowAnalytics::Push(const std::string& name, float value, Korvo::AnalyticParams params) {
    if (Korvo::ServicesController* services = _BaseBehaviour::Services()) {
        services->PushEvent(name, value, std::make_shared<Korvo::AnalyticParams>(std::move(params)));
        return;
    }
    engine::Log::Warning("analytics event without a services controller: " + name);
}
