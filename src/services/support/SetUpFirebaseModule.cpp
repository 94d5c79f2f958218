/*
 * Runs the Firebase dependency check once and answers the callback kept in m_CallBack. The check's
 * status comes back through the dispatcher, so Complete changes the state on the main thread;
 * later Init calls are answered from that state without a new check.
 */
#include "services/support/SetUpFirebaseModule.h"

#include "engine/time/Log.h"

namespace Korvo {

SetUpFirebaseModule::SetUpFirebaseModule(engine::FirebaseAnalytics& sdk,
                                         std::shared_ptr<MainThreadDispatcher> dispatcher)
    : m_Sdk(sdk), m_Dispatcher(std::move(dispatcher)), m_Self(std::make_shared<SetUpFirebaseModule*>(this)) {}

void SetUpFirebaseModule::Init(std::function<void(bool)> callback) {
    // Replaced before the state is looked at: an Init during a pending check takes over the
    // answer, and the earlier callback is not called.
    m_CallBack = std::move(callback);
    switch (m_State) {
        case SdkState::Initializing:
            engine::Log::Error("Call Init Firebase while initializing");
            return;
        case SdkState::FailInit:
            engine::Log::Error("Call Init Firebase but already fail initialized");
            Answer(false);
            return;
        case SdkState::Initialized:
            engine::Log::Error("Call Init Firebase but initialized");
            Answer(true);
            return;
        case SdkState::NotInit:
            break;
    }
    // Set before the check starts, since a status delivered at once on the main thread reaches
    // Complete before the call returns.
    m_State = SdkState::Initializing;
    std::weak_ptr<SetUpFirebaseModule*> self = m_Self;
    m_Sdk.CheckAndFixDependencies([self, dispatcher = m_Dispatcher](engine::FirebaseDependencyStatus status) {
        dispatcher->Enqueue([self, status] {
            // The lock fails once the module is destroyed, and the status is then dropped.
            if (auto alive = self.lock()) (*alive)->Complete(status);
        });
    });
}

void SetUpFirebaseModule::Complete(engine::FirebaseDependencyStatus status) {
    if (status == engine::FirebaseDependencyStatus::Available) {
        // The state changes before the answer, so a callback that asks IsReady already gets true.
        m_State = SdkState::Initialized;
        Answer(true);
        return;
    }
    m_State = SdkState::FailInit;
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                       engine::FirebaseDependencyStatusName(status));
    Answer(false);
}

void SetUpFirebaseModule::Answer(bool ok) {
    if (m_CallBack) m_CallBack(ok);
}

}  // namespace Korvo
