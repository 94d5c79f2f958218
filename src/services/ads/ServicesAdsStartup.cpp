// The services controller's advert start-up: the advert adapter over the stand-in network,
// and with alternative sources configured the eCPM composite in front of them.
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/ui/AdOverlay.h"
#include "framework/EventList.h"
#include "services/ads/ApplovinModule.h"
#include "services/ads/EcpmAdsModule.h"
#include "services/controller/AdsMock.h"
#include "services/controller/ServicesController.h"

namespace Korvo {

ApplovinModule& ServicesController::AddAdSource(const engine::AdBehaviour& behaviour) {
    m_AdNetworks.push_back(std::make_unique<engine::AdNetwork>(behaviour));
    engine::AdOverlay::Attach(m_AdNetworks.back().get());
    m_AdSources.push_back(std::make_shared<ApplovinModule>(*m_AdNetworks.back(), m_Dispatcher));
    return *m_AdSources.back();
}

void ServicesController::InitAdsAfterGDPR(bool, bool) {
    if (engine::Application::isEditor()) {
        m_Ads = std::make_unique<AdsMock>(config.IsEditorAdsLoaded);
        return;
    }
    const engine::AdBehaviour behaviour = engine::AdBehaviour::FromSettings();
    ApplovinModule& applovin = AddAdSource(behaviour);
    m_Ads = m_AdSources.front();
    // Alternative sources make several: the composite picks among them for interstitials.
    if (!config.EcpmAds.empty()) {
        std::vector<IAdsService*> sources;
        for (const EcpmAdConfig& entry : config.GetEcpmAdsWaterfall()) {
            engine::AdBehaviour own = behaviour;
            // Its own fill, unless a setting steers every network ("ads.fill=0": no advert).
            if (!engine::Settings::Has("ads.fill")) own.fill = entry.StandInFill;
            own.seed = behaviour.seed + sources.size() + 1;  // its own draws, from the same seed
            ApplovinModule& source = AddAdSource(own);
            source.SetEcpm(entry.Ecpm);
            source.Init(entry.Config, true, true, nullptr);
            sources.push_back(&source);
        }
        auto ecpm = std::make_shared<EcpmAdsModule>(*this, applovin, std::move(sources));
        ecpm->SetUseEcpm(AdsEnum::INTERSTITIAL, true);
        m_Ads = std::move(ecpm);
    }
    engine::Log::Info("Ads:" + m_Ads->GetInfo(AdsEnum::REWARD));
    engine::Ref<ServicesController> self = this;
    m_Ads->SetOnClick(AdsEnum::BANNER_BOTTOM, [self] {
        if (self) self->PushEvent("click_banner_ads", 1);
    });
    applovin.Init(config.ApplovinConfig, true, true, [self](bool ok) {
        if (self && ok) self->OnAdsInitialised();
    });
    RequestUserIdfa();
}

void ServicesController::OnAdsInitialised() {
    m_Ads->Load(AdsEnum::BANNER_BOTTOM, nullptr);
    m_Ads->Load(AdsEnum::INTERSTITIAL, nullptr);
    m_Ads->Load(AdsEnum::REWARD, nullptr);
    RaiseInitEvent(EventList::Service::INIT_AD_DONE);
}

}  // namespace Korvo
