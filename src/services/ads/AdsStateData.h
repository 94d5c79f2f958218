#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/controller/IAdsService.h"
#include "services/support/MainThreadDispatcher.h"

namespace Korvo {

/// The load and show state of one interstitial or rewarded advert unit.
struct AdsStateData {
    IAdsService::Callback onLoad;  ///< the pending load request
    IAdsService::Callback onShow;  ///< the pending show request
    std::function<void()> onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    void Reset();
    /// Hands `callback(args)` to the main thread (at once when called there); a null callback
    /// is skipped.
    static void SafeInvoke(MainThreadDispatcher& dispatcher, IAdsService::Callback callback,
                           const AdsEventArgs& args);
    /// Reports `args` to the pending request in `slot` and clears it, so it is reported once.
    static void Report(MainThreadDispatcher& dispatcher, IAdsService::Callback& slot,
                       const AdsEventArgs& args);
    static void DebugLog(const std::string& text);
};

}  // namespace Korvo
