/*
 * Registers itself among the controllers and turns a tap-ball undo into an analytics event; the
 * services controller is looked up on each push, and without one the event is dropped with a
 * warning.
 */
#include "scene/assembly/GameplayTracking.h"

#include "analytics/events/TrackingEvents.h"
#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "services/controller/ServicesController.h"

void GameplayTracking::LocateController() {
    Controllers::Add<GameplayTracking>(this);
}

void GameplayTracking::PushTapBallUndo() {
    Korvo::ServicesController* services = Controllers::Get<Korvo::ServicesController>();
    if (!services) {
        engine::Log::Warning("tap_ball_undo: no services controller to push it through");
        return;
    }
    services->PushEvent(Korvo::TrackingEvent::ClickBtnTapBallUndo());
}
