/*
 * Forwards each call to the pooled PlayerSecret, fetched anew every time and dereferenced without
 * a null check.
 */
#include "gameplay/PlayerLinks.h"

#include "framework/Pool.h"
#include "game/profile/PlayerSecret.h"

namespace PlayerLinks {

int SelectedBallSkin() {
    return Pool::Get<PlayerSecret>()->idSelectBall;
}
int SelectedShape() {
    return Pool::Get<PlayerSecret>()->indexShape;
}
void Haptic() {
    Pool::Get<PlayerSecret>()->Haptic();
}

}  // namespace PlayerLinks
