#pragma once
#include <memory>

#include "engine/sdk/FirebaseAnalytics.h"
#include "services/support/ISetUpSdkService.h"
#include "services/support/MainThreadDispatcher.h"

namespace Korvo {

/// Asks Firebase to check its dependencies. A failed check is final for the process: every
/// later Init answers false at once.
class SetUpFirebaseModule final : public ISetUpSdkService {
  public:
    SetUpFirebaseModule(engine::FirebaseAnalytics& sdk, std::shared_ptr<MainThreadDispatcher> dispatcher);

    /// Keeps `callback` as the one the pending check answers.
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() override { return m_State; }
    bool IsReady() override { return m_State == SdkState::Initialized; }

  private:
    void Complete(engine::FirebaseDependencyStatus status);
    void Answer(bool ok);

    engine::FirebaseAnalytics& m_Sdk;
    std::shared_ptr<MainThreadDispatcher> m_Dispatcher;
    SdkState m_State = SdkState::NotInit;
    std::function<void(bool)> m_CallBack;
    std::shared_ptr<SetUpFirebaseModule*> m_Self;
};

}  // namespace Korvo
