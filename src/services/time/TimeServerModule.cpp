/*
 * Fetches the time as Unix seconds over HTTP and keeps the last good answer in a local and a UTC
 * form. RequestTimeAuto runs a frame loop that calls RequestTimeNow when the delay has passed;
 * that starts IE_RequestTime, which hands the body to TakeServerTime and the outcome to Report.
 * The flag m_IsHaveServerResult is cleared when a request is accepted and set once both times are
 * stored, so the getters use the device clock while a request runs and after one fails.
 */
#include "services/time/TimeServerModule.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/platform/Json.h"
#include "engine/platform/WebRequest.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"

namespace Korvo {

namespace {

/// Seconds from 1970 that DateTime can hold (0001-01-01 to 9999-12-31).
constexpr std::int64_t MIN_UNIX_SECONDS = -62135596800LL;
constexpr std::int64_t MAX_UNIX_SECONDS = 253402300799LL;

/// A decimal 64-bit integer, surrounding white space allowed (a trailing newline is common).
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus, so one plus is dropped first: "+60"
    // gives 60.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: for "12.5" the parse stops at the dot, end falls short and
    // the result is nullopt. A number too big for 64 bits sets error instead.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string TimeServerModule::REQUEST_URL() {
    return engine::Settings::GetString(HOST_SETTING, DEFAULT_HOST) + REQUEST_PATH;
}

TimeServerModule::TimeServerModule(engine::MonoBehaviour* runner, IJsonService& json)
    : serverURL(REQUEST_URL()), m_Coroutiner(runner), m_Json(json) {}

TimeServerModule::~TimeServerModule() {
    // The routines run on `this`; they must not outlive it.
    if (engine::MonoBehaviour* runner = m_Coroutiner.Get()) {
        runner->StopCoroutine(m_RequestCorou);
        runner->StopCoroutine(m_AutoCorou);
    }
}

// IE_RequestTime reads the address when it makes its request, so a new one counts from the next
// request made.
void TimeServerModule::SetServerURL(const std::string& url) {
    serverURL = url;
    engine::Log::Info("Set server url: " + url);
}

void TimeServerModule::RequestTimeAuto(float delayTime, std::function<void(bool)> callback) {
    m_TimeDelayRequest = delayTime;
    engine::MonoBehaviour* runner = m_Coroutiner.Get();
    if (!runner) return;
    // Only the loop is replaced. A request the old loop has started is held in m_RequestCorou and
    // still answers the old callback.
    runner->StopCoroutine(m_AutoCorou);  // one automatic cadence, the latest asked for
    m_AutoCorou = runner->StartCoroutine(IE_RequestAuto(std::move(callback)));
}

engine::Routine TimeServerModule::IE_RequestAuto(std::function<void(bool)> callback) {
    for (;;) {
        co_await engine::NextFrame();
        // Zero stands for no request yet. With a delay of 60 and a request made at 100 s, the next
        // is due from 160 s; if the first still runs then, the call is dropped without a new stamp
        // and tried again each frame until it ends.
        bool due = m_LastRequestTime == 0 ||
                   engine::Time::realtimeSinceStartup() - m_LastRequestTime >= m_TimeDelayRequest;
        if (due) RequestTimeNow(callback);
    }
}

void TimeServerModule::RequestTimeNow(std::function<void(bool)> callback) {
    if (engine::RoutineScheduler::IsRunning(m_RequestCorou)) return;
    // Stamped at the start and for manual calls too, so the delay runs from start to start, a
    // failed request also waits it out, and a manual request puts off the automatic one.
    m_LastRequestTime = engine::Time::realtimeSinceStartup();
    m_IsHaveServerResult = false;
    if (m_TimeCheckType == TimeCheckType::AllOffline) {
        Report(true, callback);
        return;
    }
    engine::MonoBehaviour* runner = m_Coroutiner.Get();
    if (!runner) {
        // Report still turns this false into true under Mix.
        engine::Log::Error("Error get time server: no behaviour runs the request");
        Report(false, callback);
        return;
    }
    m_RequestCorou = runner->StartCoroutine(IE_RequestTime(std::move(callback)));
}

engine::Routine TimeServerModule::IE_RequestTime(std::function<void(bool)> callback) {
    float started = engine::Time::time();
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(serverURL);
    // A named awaiter: GCC 12 destroys a capturing lambda temporary inside co_await twice.
    auto isDone = [request] { return request->isDone(); };
    auto answered = engine::WaitUntil(isDone);
    co_await answered;
    engine::Log::Info("time run:" + std::to_string(engine::Time::time() - started));
    bool result = false;
    if (!request->Succeeded()) {
        engine::Log::Warning("Error get time server: " + request->error);
    } else {
        engine::Log::Info("TimeServer: " + engine::Json::Shorten(request->body));
        result = TakeServerTime(request->body);
    }
    // Cleared before the callback runs: this routine has not ended yet, so a RequestTimeNow made
    // from inside the callback would otherwise be dropped as a repeat.
    m_RequestCorou = {};
    Report(result, callback);
}

std::optional<std::int64_t> TimeServerModule::ParseServerSeconds(std::string_view body) {
    std::optional<std::int64_t> seconds = ParseInt64(body);
    // The range check also catches an answer in milliseconds: 1700000000000 lies above
    // MAX_UNIX_SECONDS and is refused.
    if (!seconds || *seconds < MIN_UNIX_SECONDS || *seconds > MAX_UNIX_SECONDS) return std::nullopt;
    return seconds;
}

bool TimeServerModule::TakeServerTime(const std::string& body) {
    std::optional<std::int64_t> seconds = ParseServerSeconds(body);
    if (!seconds) {
        engine::Log::Warning("error to long");
        return false;
    }
    m_NowToLocal = engine::DateTime::FromUnixSeconds(*seconds).ToLocalTime();
    // Derived from the local value, so the line above must come first.
    m_Now = m_NowToLocal.ToUniversalTime();
    engine::Log::Info("Time Server now:" + m_Now.ToString());
    engine::Log::Info("Time Server to Local now:" + m_NowToLocal.ToString());
    m_IsHaveServerResult = true;
    return true;
}

// The type is read at the time of reporting, so a SetCheckType call during a request decides how
// that request is reported. Under Mix a true may hide a failure; IsHaveTimeNow tells the two
// apart.
void TimeServerModule::Report(bool result, const std::function<void(bool)>& callback) const {
    if (callback) callback(m_TimeCheckType == TimeCheckType::AllOnline ? result : true);
}

engine::DateTime TimeServerModule::GetTimeNowToLocal() {
    return m_IsHaveServerResult ? m_NowToLocal : engine::DateTime::Now();
}

engine::DateTime TimeServerModule::GetTimeNow() {
    return m_IsHaveServerResult ? m_Now : engine::DateTime::UtcNow();
}

}  // namespace Korvo
