/*
 * Starts the Facebook SDK and reports the outcome on the main thread. Init either finds the SDK
 * already running or starts it, and the SDK's answer travels through the dispatcher to Complete,
 * which sets the state before it calls the callback.
 */
#include "services/support/SetUpFacebookModule.h"

#include "engine/time/Log.h"

namespace Korvo {

SetUpFacebookModule::SetUpFacebookModule(engine::FacebookSdk& sdk, engine::FacebookSettings settings,
                                         std::shared_ptr<MainThreadDispatcher> dispatcher)
    : m_Sdk(sdk),
      m_Settings(std::move(settings)),
      m_Dispatcher(std::move(dispatcher)),
      m_Self(std::make_shared<SetUpFacebookModule*>(this)) {}

SetUpFacebookModule::~SetUpFacebookModule() = default;

void SetUpFacebookModule::Init(std::function<void(bool)> callback) {
    // An Init refused here or in the next check only logs; its callback is not called.
    if (m_State == SdkState::Initialized) {
        engine::Log::Error("Call Init Facebook but initialized");
        return;
    }
    if (m_State == SdkState::Initializing) {
        engine::Log::Error("Call Init Facebook while initializing");
        return;
    }
    if (m_Sdk.IsInitialized()) {
        m_State = SdkState::Initialized;
        m_Sdk.ActivateApp();
        engine::Log::Info("Facebook init done");
        m_Dispatcher->Enqueue([callback] {
            if (callback) callback(true);
        });
        return;
    }
    // Set before Initialize, because an answer given at once on the main thread runs Complete
    // inside that call, and its state must not be overwritten afterwards.
    m_State = SdkState::Initializing;
    // m_Self owns only a pointer to the module, so this weak reference expires with the module and
    // does not keep it alive. The dispatcher is captured as a shared pointer because it must
    // outlive the module for a late answer.
    std::weak_ptr<SetUpFacebookModule*> self = m_Self;
    // The SDK answers on its own thread; the state is only ever touched on the main thread.
    m_Sdk.Initialize(m_Settings, [self, dispatcher = m_Dispatcher, callback] {
        dispatcher->Enqueue([self, callback] {
            if (auto alive = self.lock()) (*alive)->Complete(callback);
        });
    });
}

void SetUpFacebookModule::Complete(const std::function<void(bool)>& callback) {
    bool ok = m_Sdk.IsInitialized();
    if (ok) {
        m_State = SdkState::Initialized;
        m_Sdk.ActivateApp();
        engine::Log::Info("Facebook init done");
    } else {
        m_State = SdkState::NotInit;
        engine::Log::Error("Facebook init fail");
        engine::Log::Error("Facebook AppID: " +
                           (m_Settings.appId.empty() ? std::string("null") : m_Settings.appId));
    }
    if (callback) callback(ok);
}

}  // namespace Korvo
