/*
 * Registers the controller under its own type in Controllers and logs a line when the NONE event
 * arrives.
 */
#include "framework/_EmptyController.h"

#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventList.h"

void _EmptyController::LocateController() {
    Controllers::Add<_EmptyController>(this);
}

void _EmptyController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}
