#pragma once
#include <functional>
#include <memory>

#include "services/consent/IConsentService.h"
#include "services/controller/AdsConfig.h"

namespace engine {
class AdNetwork;
}

namespace Korvo {

/// Consent as the advert SDK decides it: the SDK's consent-dialog state for the player's
/// region says whether the rules apply. Outside them the player is recorded as consenting
/// and never asked; inside them, or where the SDK cannot tell, the answer is false (the
/// panel asks). Without an SDK key the answer is false at once.
class ApplovinConsentModule final : public IConsentService {
  public:
    /// `network` is the SDK to ask; it must outlive the module.
    explicit ApplovinConsentModule(engine::AdNetwork& network);
    ~ApplovinConsentModule() override;
    ApplovinConsentModule(const ApplovinConsentModule&) = delete;
    ApplovinConsentModule& operator=(const ApplovinConsentModule&) = delete;

    void Init(const AdsConfig& adsConfig) { m_ApplovinConfig = adsConfig; }
    void CheckConsent(std::function<void(bool)> callback) override;
    bool IsHaveConsent() override { return ConsentFlag::IsHaveConsent(); }
    void SetAcceptConsent() override { ConsentFlag::SetAcceptConsent(); }

  private:
    void OnInitialized(bool doesNotApply);
    void Unsubscribe();

    engine::AdNetwork& m_Network;
    AdsConfig m_ApplovinConfig;
    std::function<void(bool)> m_OnConsentState;
    std::shared_ptr<ApplovinConsentModule*> m_Alive;
    int m_Subscription = 0;
};

}  // namespace Korvo
