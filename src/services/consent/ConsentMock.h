#pragma once
#include "services/consent/IConsentService.h"

namespace Korvo {

/// The authoring environment's consent: what is stored, answered at once.
class ConsentMock final : public IConsentService {
  public:
    void CheckConsent(std::function<void(bool)> callback) override {
        if (callback) callback(IsHaveConsent());
    }
    bool IsHaveConsent() override { return ConsentFlag::IsHaveConsent(); }
    void SetAcceptConsent() override { ConsentFlag::SetAcceptConsent(); }
};

}  // namespace Korvo
