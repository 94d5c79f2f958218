/*
 * Replaces the level in the pooled player profile with the chosen one, and leaves the profile
 * alone when no positive level was chosen.
 */
#include "scene/assembly/StartLevelController.h"

#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "game/profile/PlayerSecret.h"

void StartLevelController::LocateController() {
    Controllers::Add<StartLevelController>(this);
}

void StartLevelController::BehaviourAwake() {
    if (level <= 0) return;
    PlayerSecret& player = *Pool::Get<PlayerSecret>();
    // Logged before the assignment, because the message quotes the old level.
    engine::Log::Info("starting at level " + std::to_string(level) + " (the profile was at " +
                      std::to_string(player.level) + ")");
    player.level = level;
}
