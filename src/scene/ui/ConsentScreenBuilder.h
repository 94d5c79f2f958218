#pragma once

namespace Korvo {
class ConsentController;
}

namespace scene {

/// Builds the consent screen in the active scene, over everything of the game: the
/// controller the bus waits for, its full-screen canvas ("canvasConsent") with the spinner
/// ("loadingObj") and the panel ("panelConsent") holding the privacy-policy button
/// ("btnConsentURL") and the accept button ("btnAccept"). Build it before the bus wakes.
Korvo::ConsentController* BuildConsentScreen();

}  // namespace scene
