/*
 * Settles consent from the stored flag or, failing that, from the advert SDK's initialisation
 * result. CheckConsent keeps the callback and subscribes; the SDK's event is posted to the main
 * thread, where OnInitialized unsubscribes, records consent if the rules do not apply, and
 * answers. Init must run first, as the SDK key comes from the config it stores.
 */
#include "services/consent/ApplovinConsentModule.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Log.h"
#include "services/ads/ApplovinModule.h"

namespace Korvo {

ApplovinConsentModule::ApplovinConsentModule(engine::AdNetwork& network)
    : m_Network(network), m_Alive(std::make_shared<ApplovinConsentModule*>(this)) {}

ApplovinConsentModule::~ApplovinConsentModule() {
    Unsubscribe();
}

void ApplovinConsentModule::Unsubscribe() {
    // Zero means no subscription, so calling this again does nothing.
    if (m_Subscription) m_Network.initialized.Unsubscribe(m_Subscription);
    m_Subscription = 0;
}

void ApplovinConsentModule::CheckConsent(std::function<void(bool)> callback) {
    if (IsHaveConsent()) {
        if (callback) callback(true);
        return;
    }
    const std::string key = ApplovinModule::PlatformConfig(m_ApplovinConfig).appID;
    m_OnConsentState = std::move(callback);
    if (key.empty()) {
        engine::Log::Error("Applovin ID null, cannot init SDK for Consent");
        OnInitialized(false);
        return;
    }
    m_Network.SetSdkKey(key);
    // The SDK answers on its own thread; the answer is taken on the main thread.
    std::weak_ptr<ApplovinConsentModule*> alive = m_Alive;
    m_Subscription = m_Network.initialized.Subscribe([alive](const engine::AdNetworkConfiguration& config) {
        const bool doesNotApply = config.consentDialogState == engine::ConsentDialogState::DoesNotApply;
        // Only the computed bool is passed on, not the event's config reference. The weak pointer
        // is locked on the main thread, so an answer for a destroyed module is dropped.
        engine::MainThreadQueue::Main().Post([alive, doesNotApply] {
            if (auto module = alive.lock()) (*module)->OnInitialized(doesNotApply);
        });
    });
    m_Network.Initialize();
}

void ApplovinConsentModule::OnInitialized(bool doesNotApply) {
    Unsubscribe();
    if (doesNotApply) SetAcceptConsent();
    // Emptied before the call, so the callback may start a new check.
    std::function<void(bool)> callback = std::move(m_OnConsentState);
    m_OnConsentState = nullptr;
    if (callback) callback(doesNotApply);
}

}  // namespace Korvo
