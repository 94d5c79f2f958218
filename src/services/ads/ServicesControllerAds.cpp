// The services controller's advert operations: thin forwarders to the advert policy.
#include <memory>

#include "engine/sdk/AdNetwork.h"
#include "services/ads/AdvertPolicy.h"
#include "services/ads/ServicesAdvertHost.h"
#include "services/controller/ServicesController.h"

namespace Korvo {

// Builds a new policy and host on each call, so anything that must last between calls has to live
// in the controller. The host is shared so that a pending advert callback can keep it after this
// temporary policy is gone.
AdvertPolicy ServicesController::AdsPolicy() {
    return AdvertPolicy(std::make_shared<ServicesAdvertHost>(*this));
}

bool ServicesController::IsCanShowFullAds() {
    return AdsPolicy().IsCanShowFullAds();
}

void ServicesController::ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback,
                                     AdsAction cantShowCallback) {
    AdsPolicy().ShowFullAds(std::move(closeCallback), std::move(canShowCallback),
                            std::move(cantShowCallback));
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    return AdsPolicy().IsCanShowFullAdsWithTime(timeCondition);
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                                             AdsAction canShowCallback) {
    return AdsPolicy().ShowFullAdsWithTime(timeCondition, std::move(closeCallback),
                                           std::move(canShowCallback));
}

void ServicesController::ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback, bool isResetInterCD) {
    AdsPolicy().ShowRewardAds(std::move(closeCallback), std::move(skipCallback), isResetInterCD);
}

bool ServicesController::IsRewardLoaded() {
    // The flag is handed over because the host interface gives the policy no access to it.
    return AdsPolicy().IsRewardLoaded(m_IsRewardLoaded);
}

bool ServicesController::IsConfigNoAds() {
    return AdsPolicy().IsConfigNoAds();
}

void ServicesController::ActiveNoAds(bool isActive) {
    AdsPolicy().ActiveNoAds(isActive);
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    AdsPolicy().SetActiveBanner(bannerType, isActive);
}

float ServicesController::GetBannerHeight(const engine::CanvasScaler& canvasScaler) {
    return AdsPolicy().GetBannerHeight(canvasScaler);
}

// The pointers are borrowed and valid only while the controller keeps the networks. They come in
// the order of creation: the default's network first, then one for each alternative source. In the
// editor the advert start-up adds none, so the list is empty.
std::vector<engine::AdNetwork*> ServicesController::AdNetworks() const {
    std::vector<engine::AdNetwork*> out;
    for (const auto& network : m_AdNetworks) out.push_back(network.get());
    return out;
}

void ServicesController::ShowMediationDebugger() {
    for (const auto& network : m_AdNetworks) network->ShowMediationDebugger();
}

// Takes ownership and replaces the bound service, while the networks and sources created at
// start-up stay in their own lists. A later InitAdsAfterGDPR replaces this binding in turn.
void ServicesController::BindAds(std::unique_ptr<IAdsService> ads) {
    m_Ads = std::move(ads);
}

}  // namespace Korvo
