/*
 * Routes adverts and analytics events to the services controller, which is looked up anew on each
 * call. Each function decides for itself what happens when there is no controller.
 */
#include "ui/UiAds.h"

#include "engine/time/Log.h"
#include "game/_BaseBehaviour.h"
#include "services/controller/AnalyticEvent.h"
#include "services/controller/ServicesController.h"

namespace UiAds {

void Reward(Action reward) {
    Korvo::ServicesController* services = _BaseBehaviour::Services();
    if (!services) {
        engine::Log::Warning("reward refused: no services controller to show the advert");
        return;
    }
    // The reward is moved into the controller, which from here on holds the only copy this
    // function had.
    services->ShowRewardAds(std::move(reward), nullptr, true);
}

void Interstitial(Action close, Action shown) {
    Korvo::ServicesController* services = _BaseBehaviour::Services();
    if (!services) {
        // Callers continue their flow from `close`, so it has to run here too; `shown` is left out
        // because nothing was displayed.
        if (close) close();
        return;
    }
    const float delay =
        _BaseBehaviour::Game().DelayInterstitial(_BaseBehaviour::PlayerData().GetNumberInterShow());
    services->ShowFullAdsWithTime(delay, std::move(close), std::move(shown));
}

void CountInterstitial() {
    _BaseBehaviour::PlayerData().IncreaseNumberInterShow(1);
}

void Push(const Korvo::AnalyticEvent& event) {
    if (Korvo::ServicesController* services = _BaseBehaviour::Services()) {
        services->PushEvent(event);
    } else {
        engine::Log::Info("event (no services controller): " + event.Name());
    }
}

}  // namespace UiAds
