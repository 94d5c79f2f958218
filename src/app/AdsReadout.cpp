#include "app/AdsReadout.h"

#include "engine/sdk/AdNetwork.h"
#include "framework/Controllers.h"
#include "services/controller/ServicesController.h"

namespace app::AdsReadout {

namespace {
std::vector<engine::AdNetwork*> Networks() {
    Korvo::ServicesController* services = Controllers::Get<Korvo::ServicesController>();
    return services ? services->AdNetworks() : std::vector<engine::AdNetwork*>{};
}
}  // namespace

AdsView Ads() {
    AdsView view;
    for (engine::AdNetwork* network : Networks()) {
        for (const engine::DebuggerEntry& unit : network->DebuggerEntries()) {
            const bool shown = unit.shows > 0;
            switch (unit.format) {
                case engine::AdFormat::Banner: view.bannerShown |= shown; break;
                case engine::AdFormat::Interstitial: view.interstitialShown |= shown; break;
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
    const std::vector<engine::AdNetwork*> networks = Networks();
    if (networks.empty()) return "no advert network is running (adverts are off in this configuration)";
    for (engine::AdNetwork* network : networks) {
        if (auto error = network->Steer(field, value)) return error;
    }
    return std::nullopt;
}

}  // namespace app::AdsReadout
