#pragma once
#include <functional>

namespace Korvo {

/// Whether the player's consent to data use is settled, and remembering it.
class IConsentService {
  public:
    /// The raw preference key present once consent is given.
    static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

    virtual ~IConsentService() = default;
    /// Answers once, on the main thread: true when consent is given (or not needed).
    virtual void CheckConsent(std::function<void(bool)> callback) = 0;
    virtual bool IsHaveConsent() = 0;
    virtual void SetAcceptConsent() = 0;
};

/// The stored flag, shared by every consent service.
namespace ConsentFlag {
bool IsHaveConsent();
void SetAcceptConsent();
}  // namespace ConsentFlag

}  // namespace Korvo
