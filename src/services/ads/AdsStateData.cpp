/*
 * Clears a unit's state flags and passes request callbacks to the dispatcher.
 */
#include "services/ads/AdsStateData.h"

#include "engine/time/Log.h"

namespace Korvo {

// Pending callbacks stay in place, so a caller can still report them after the reset.
void AdsStateData::Reset() {
    isLoading = false;
    isLoaded = false;
    isWaitToShow = false;
}

void AdsStateData::SafeInvoke(MainThreadDispatcher& dispatcher, IAdsService::Callback callback,
                              const AdsEventArgs& args) {
    if (!callback) return;
    dispatcher.Enqueue([callback = std::move(callback), args] { callback(args); });
}

void AdsStateData::Report(MainThreadDispatcher& dispatcher, IAdsService::Callback& slot,
                          const AdsEventArgs& args) {
    IAdsService::Callback callback = std::move(slot);
    // Emptied before the callback can run, since it may run at once and store a new request here.
    slot = nullptr;
    SafeInvoke(dispatcher, std::move(callback), args);
}

void AdsStateData::DebugLog(const std::string& text) {
    engine::Log::Info(text);
}

}  // namespace Korvo
