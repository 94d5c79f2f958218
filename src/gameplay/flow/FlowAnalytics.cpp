/*
 * Sends the game flow's level events through two private-or-named routes, Push for catalogue
 * events and PushEvent for a bare name and value. Both look the services controller up on every
 * call.
 */
#include "gameplay/flow/FlowAnalytics.h"

#include "analytics/events/NamedEvents.h"
#include "analytics/events/TrackingEvents.h"
#include "engine/time/Log.h"
#include "game/_BaseBehaviour.h"
#include "services/controller/ServicesController.h"

namespace TE = Korvo::TrackingEvent;

void FlowAnalytics::PushPlayLevelFirstTime() {
    Push(TE::PlayLevelFirstTime());
}

void FlowAnalytics::PushPlayLevel(int level) {
    Push(TE::PlayLevel());
    // The milestone event goes out in addition to "play_level", with the value 1.
    if (TE::NamedEvents::IsMilestoneLevel(level)) PushEvent(TE::NamedEvents::PlayLevelMilestone(level), 1);
}

void FlowAnalytics::PushGameOver() {
    Push(TE::GameOver());
}

void FlowAnalytics::PushEvent(const std::string& name, float value) {
    if (Korvo::ServicesController* services = _BaseBehaviour::Services()) {
        services->PushEvent(name, value);
        return;
    }
    engine::Log::Warning("analytics event without a services controller: " + name);
}

void FlowAnalytics::Push(const Korvo::AnalyticEvent& event) {
    if (Korvo::ServicesController* services = _BaseBehaviour::Services()) {
        services->PushEvent(event);
        return;
    }
    // The event is dropped here, not queued for a later try.
    engine::Log::Warning("analytics event without a services controller: " + event.Name());
}
