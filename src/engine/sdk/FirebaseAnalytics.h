#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsValue.h"
#include "engine/sdk/JsonLinesLog.h"
#include "engine/sdk/SdkWorker.h"

namespace engine {

/// What the dependency check of the Firebase stand-in answers.
enum class FirebaseDependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// "available", "unavailable-disabled", ... (the names the setting "firebase.status" takes).
const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status);

/// Stand-in for Firebase Analytics. Checks its dependencies asynchronously (answer from the
/// setting "firebase.status", default available, after "firebase.initDelay" seconds, on its
/// worker thread) and, once available, writes every event and user property it receives to
/// analytics-firebase.jsonl in the data dir. Names follow Firebase's rules; an event with a
/// name it would reject is logged as an error and not recorded.
class FirebaseAnalytics {
  public:
    /// The standard parameter that carries an event's value.
    static constexpr const char* PARAMETER_VALUE = "value";

    FirebaseAnalytics();
    ~FirebaseAnalytics();
    FirebaseAnalytics(const FirebaseAnalytics&) = delete;
    FirebaseAnalytics& operator=(const FirebaseAnalytics&) = delete;

    /// `onDone` runs on the worker thread with the status.
    void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onDone);
    bool IsAvailable() const { return m_available; }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);

    const std::filesystem::path& LogPath() const { return m_log.Path(); }

  private:
    JsonLinesLog m_log;
    std::atomic<bool> m_available{false};
    SdkWorker m_worker;  // last member: stops before the rest goes
};

}  // namespace engine
