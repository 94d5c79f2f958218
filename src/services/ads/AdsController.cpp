/*
 * Turns the INIT_AD_DONE event into a bottom banner and one endless loading coroutine. Services
 * are looked up at each use rather than stored, so a missing controller or advert service is
 * simply passed over.
 */
#include "services/ads/AdsController.h"

#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "services/controller/ServicesController.h"

namespace Korvo {

void AdsController::LocateController() {
    Controllers::Add<AdsController>(this);
}

void AdsController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent != EventList::Service::INIT_AD_DONE) return;
    ServicesController* services = Controllers::Get<ServicesController>();
    IAdsService* ads = services ? services->Ads() : nullptr;
    if (!ads) return;
    // Whatever the player's no-ads flag: that flag gates only later banner switches.
    ads->Load(AdsEnum::BANNER_BOTTOM, nullptr);
    ads->Show(AdsEnum::BANNER_BOTTOM, nullptr);
    if (m_IsLoading) return;  // a second announcement must not start a second routine
    // Nothing here clears this flag, because the routine has no end of its own.
    m_IsLoading = true;
    StartCoroutine(IE_LoadAd());
}

engine::Routine AdsController::IE_LoadAd() {
    for (;;) {
        ServicesController* services = Controllers::Get<ServicesController>();
        if (IAdsService* ads = services ? services->Ads() : nullptr) {
            ads->Load(AdsEnum::INTERSTITIAL, nullptr);
            ads->Load(AdsEnum::REWARD, nullptr);
        }
        // Real time keeps the rounds going while game time is paused or slowed.
        co_await engine::WaitForSecondsRealtime(LOAD_INTERVAL);
    }
}

}  // namespace Korvo
