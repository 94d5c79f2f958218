#pragma once
#include <functional>

namespace Korvo {
class ServicesConfig;
}

/// The consent screen's step, which the bus waits for before it runs the lifecycle. The bus
/// finds it on an active scene object and starts it once.
class IConsentStep {
  public:
    virtual ~IConsentStep() = default;
    /// Calls `onGetDone` exactly once, when consent is settled (possibly at once).
    virtual void StartGetConsent(Korvo::ServicesConfig* config, std::function<void()> onGetDone) = 0;
};

/// Implemented by the services controller: the services configuration handed to the consent
/// step. The bus asks the registered controllers for it.
class IServicesConfigSource {
  public:
    virtual ~IServicesConfigSource() = default;
    virtual Korvo::ServicesConfig* GetServicesConfig() = 0;
};
