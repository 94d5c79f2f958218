/*
 * Reads and steers the advert networks of the run. Ads folds the debugger entries of the services'
 * networks into one set of flags, while Steer sends a field and value to those networks and to the
 * consent controllers' ones. Steer also stores the pair as a setting once all of them have taken
 * it.
 */
#include "app/AdsReadout.h"

#include "engine/core/Scene.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Settings.h"
#include "framework/Controllers.h"
#include "services/consent/ConsentController.h"
#include "services/controller/ServicesController.h"

namespace app::AdsReadout {

namespace {
// Gives an empty list when there is no services controller, so Ads then returns its default view.
std::vector<engine::AdNetwork*> Networks() {
    Korvo::ServicesController* services = Controllers::Get<Korvo::ServicesController>();
    return services ? services->AdNetworks() : std::vector<engine::AdNetwork*>{};
}

// Steering reaches the consent step's SDK too: `ads consent` before it has answered.
std::vector<engine::AdNetwork*> SteeredNetworks() {
    std::vector<engine::AdNetwork*> out = Networks();
    for (Korvo::ConsentController* consent : engine::FindObjectsOfType<Korvo::ConsentController>(true)) {
        if (engine::AdNetwork* network = consent->Network()) out.push_back(network);
    }
    return out;
}
}  // namespace

AdsView Ads() {
    AdsView view;
    for (engine::AdNetwork* network : Networks()) {
        for (const engine::DebuggerEntry& unit : network->DebuggerEntries()) {
            // Flags are joined with |=, so one unit that has shown is enough for its format: of
            // two banners with 0 and 2 shows, bannerShown ends true. Payment is read from the
            // rewards count, separately from the shows.
            const bool shown = unit.shows > 0;
            switch (unit.format) {
                case engine::AdFormat::Banner:
                    view.bannerShown |= shown;
                    break;
                case engine::AdFormat::Interstitial:
                    view.interstitialShown |= shown;
                    break;
                case engine::AdFormat::Rewarded:
                    view.rewardedShown |= shown;
                    view.rewardedPaid |= unit.rewards > 0;
                    break;
            }
        }
    }
    return view;
}

std::optional<std::string> Steer(const std::string& field, const std::string& value) {
    engine::AdBehaviour check;
    // Tried on a throwaway AdBehaviour first, so a pair it refuses returns its error before a
    // network or the settings change.
    if (auto error = check.Set(field, value)) return error;
    for (engine::AdNetwork* network : SteeredNetworks()) {
        // The first refusal ends the loop: networks earlier in the list have already taken the
        // value, and the setting is not stored.
        if (auto error = network->Steer(field, value)) return error;
    }
    // Networks that start later (the services' once consent is settled) read the settings.
    engine::Settings::Set("ads." + field, value);
    return std::nullopt;
}

}  // namespace app::AdsReadout
