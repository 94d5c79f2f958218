#pragma once

namespace scene {

/// The services' entries in the developer menu: "Applovin MAX Mediation Debugger" opens the
/// advert SDK's debugger, and the reminders' start-up adds "Send Test Notification" (a
/// notification "Second" seconds ahead at every later pause or quit). Install once.
void InstallServicesDeveloperEntries();

}  // namespace scene
