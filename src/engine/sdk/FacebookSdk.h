#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/AnalyticsValue.h"
#include "engine/sdk/JsonLinesLog.h"
#include "engine/sdk/SdkWorker.h"

namespace engine {

/// What the game hands the Facebook stand-in at initialisation.
struct FacebookSettings {
    std::string appId;
    std::string clientToken;
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
};

/// Stand-in for the Facebook SDK's app events. Initialisation completes on its worker thread
/// after "facebook.initDelay" seconds; it fails without an app id or when the setting
/// "facebook.fail" is true. Every call it accepts is written to analytics-facebook.jsonl in
/// the data dir (the client token is never written).
class FacebookSdk {
  public:
    FacebookSdk();
    ~FacebookSdk();
    FacebookSdk(const FacebookSdk&) = delete;
    FacebookSdk& operator=(const FacebookSdk&) = delete;

    /// `onComplete` runs on the worker thread, success or not; ask IsInitialized() then.
    void Initialize(const FacebookSettings& settings, std::function<void()> onComplete);
    bool IsInitialized() const { return m_initialized; }
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                     const std::map<std::string, AnalyticsValue>& parameters = {});

    const std::filesystem::path& LogPath() const { return m_log.Path(); }

  private:
    bool CheckInitialized(const std::string& what) const;

    JsonLinesLog m_log;
    std::atomic<bool> m_initialized{false};
    SdkWorker m_worker;  // last member: stops before the rest goes
};

}  // namespace engine
