/*
 * Answers advert requests at once: the callback runs inside Load or Show, with a result picked
 * from the loaded flags.
 */
#include "services/controller/AdsMock.h"

namespace Korvo {

void AdsMock::Load(AdsEnum type, Callback callback) {
    if (callback) callback(IsLoaded(type) ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum type, Callback callback) {
    if (!callback) return;
    if (type == AdsEnum::REWARD) {
        callback(m_IsRewardLoaded ? AdsEventArgs::DONE_NO_SKIP : AdsEventArgs::FAIL_NOT_LOADED);
        return;
    }
    callback(IsLoaded(type) ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

bool AdsMock::Click(AdsEnum type) {
    // An unregistered kind and a registered but null action both yield false; otherwise the action
    // runs before this returns.
    auto it = m_OnClick.find(type);
    if (it == m_OnClick.end() || !it->second) return false;
    it->second();
    return true;
}

}  // namespace Korvo
