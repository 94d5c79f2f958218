#pragma once
#include <atomic>
#include <optional>
#include <string>

#include "engine/sdk/JsonLinesLog.h"

namespace engine {

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };

/// How much the Adjust stand-in writes to the host log; Suppress silences its chatter
/// (misuse such as a malformed token is still reported as an error).
enum class AdjustLogLevel { Verbose = 0, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustConfig {
    std::string appToken;  ///< 12 letters or digits
    AdjustEnvironment environment = AdjustEnvironment::Production;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
};

struct AdjustEvent {
    std::string eventToken;  ///< 6 letters or digits
    std::optional<double> revenue;
    std::string currency;  ///< ISO 4217, with revenue

    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
};

/// Stand-in for the Adjust attribution SDK. Every call it accepts is written to
/// analytics-adjust.jsonl in the data dir; events are tracked only once started.
class AdjustSdk {
  public:
    AdjustSdk();

    /// Starts once; a malformed app token is an error and leaves it stopped.
    void Start(const AdjustConfig& config);
    bool IsStarted() const { return m_started; }
    void TrackEvent(const AdjustEvent& event);
    static std::string SdkVersion();

    const std::filesystem::path& LogPath() const { return m_log.Path(); }

  private:
    void Chatter(const std::string& text) const;

    JsonLinesLog m_log;
    std::atomic<bool> m_started{false};
    std::atomic<AdjustLogLevel> m_logLevel{AdjustLogLevel::Info};
};

const char* AdjustEnvironmentName(AdjustEnvironment environment);
const char* AdjustLogLevelName(AdjustLogLevel level);

}  // namespace engine
