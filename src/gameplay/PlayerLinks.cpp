#include "gameplay/PlayerLinks.h"

#include "framework/Controllers.h"
#include "gameplay/IPlayerProfile.h"

// Without a profile (the generator's scene, tests without one) a new player's values apply:
// the default skin and the plain shape set, and no vibration.
namespace PlayerLinks {

int SelectedBallSkin() {
    const IPlayerProfile* profile = Controllers::FindImplementing<IPlayerProfile>();
    return profile ? profile->SelectedBallSkin() : 0;
}

int SelectedShape() {
    const IPlayerProfile* profile = Controllers::FindImplementing<IPlayerProfile>();
    return profile ? profile->SelectedShape() : 0;
}

void Haptic() {
    if (IPlayerProfile* profile = Controllers::FindImplementing<IPlayerProfile>()) profile->Haptic();
}

}  // namespace PlayerLinks
