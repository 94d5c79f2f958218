/*
 * Consent is the mere presence of one preference key: the check ignores its value, so a stored 0
 * would count too.
 */
#include "engine/platform/PreferenceStore.h"
#include "services/consent/IConsentService.h"

namespace Korvo::ConsentFlag {

bool IsHaveConsent() {
    return engine::PreferenceStore::Instance().HasKey(IConsentService::IS_ACCEPT_CONSENT);
}

void SetAcceptConsent() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Instance();
    prefs.SetInt(IConsentService::IS_ACCEPT_CONSENT, 1);
    prefs.Save();
}

}  // namespace Korvo::ConsentFlag
