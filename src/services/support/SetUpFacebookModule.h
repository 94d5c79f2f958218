#pragma once
#include <memory>

#include "engine/sdk/FacebookSdk.h"
#include "services/support/ISetUpSdkService.h"
#include "services/support/MainThreadDispatcher.h"

namespace Korvo {

/// Starts the Facebook SDK with the authored settings. A failed start returns to NotInit,
/// so a later Init may try again.
class SetUpFacebookModule final : public ISetUpSdkService {
  public:
    SetUpFacebookModule(engine::FacebookSdk& sdk, engine::FacebookSettings settings,
                        std::shared_ptr<MainThreadDispatcher> dispatcher);
    ~SetUpFacebookModule() override;

    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() override { return m_State; }
    bool IsReady() override { return m_Sdk.IsInitialized(); }

  private:
    /// On the main thread, once the SDK has answered.
    void Complete(const std::function<void(bool)>& callback);

    engine::FacebookSdk& m_Sdk;
    engine::FacebookSettings m_Settings;
    std::shared_ptr<MainThreadDispatcher> m_Dispatcher;
    SdkState m_State = SdkState::NotInit;
    /// Lets an answer that arrives after this module is gone drop itself.
    std::shared_ptr<SetUpFacebookModule*> m_Self;
};

}  // namespace Korvo
