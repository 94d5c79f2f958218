#pragma once
#include "framework/Pool.h"
#include "game/profile/PlayerSecret.h"

/// The player's profile, as the data controller published it.
inline PlayerSecret& FlowProfile() {
    return *Pool::Get<PlayerSecret>();
}
