#pragma once
#include "engine/core/Ref.h"
#include "services/ads/IAdvertHost.h"

namespace Korvo {

class ServicesController;

/// The services controller as the advert policy's host, held weakly: once the controller is
/// gone, late advert reports find no service, push nothing and write into a scratch record.
class ServicesAdvertHost final : public IAdvertHost {
  public:
    explicit ServicesAdvertHost(ServicesController& services) : m_Services(&services) {}

    IAdsService* Ads() override;
    ServiceData& Data() override;
    const ServicesConfig& Config() override;
    float& LastFullAdsTime() override;
    int PushCounted(const std::string& name) override;
    void SaveData() override;

  private:
    engine::Ref<ServicesController> m_Services;
    ServiceData m_ScratchData;
    ServicesConfig m_ScratchConfig;
    float m_ScratchTime = -1;
};

}  // namespace Korvo
