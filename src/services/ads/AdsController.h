#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventInterfaces.h"

namespace Korvo {

/// Once the services announce that adverts are ready: shows the bottom banner and keeps
/// asking for an interstitial and a rewarded advert every 3 s of real time (a request while
/// one loads or is ready does nothing, so only idle units load again).
class AdsController : public BaseBehaviour,
                      public IController,
                      public IEventListener,
                      public IEventAwake,
                      public IEventStart {
  public:
    static constexpr float LOAD_INTERVAL = 3.f;

    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

  private:
    engine::Routine IE_LoadAd();

    bool m_IsLoading = false;
};

}  // namespace Korvo
