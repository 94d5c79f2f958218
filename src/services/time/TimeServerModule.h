#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "services/data/IJsonService.h"
#include "services/time/ITimeServer.h"

namespace Korvo {

/// The time server client. Its requests are routines of the behaviour that owns it (the
/// services controller) and end with it. The answer is the Unix time in whole seconds as
/// the whole body text; it is frozen at the answer and does not advance until the next one.
class TimeServerModule final : public ITimeServer {
  public:
    /// A JSON answer form; the request reads the plain-text body instead.
    struct TimeData {
        std::string unixtime;
        static auto JsonFields() { return engine::Fields(engine::Field("unixtime", &TimeData::unixtime)); }
    };

    /// The setting holding the time service's origin, and its built-in value.
    static constexpr const char* HOST_SETTING = "services.timeServerHost";
    static constexpr const char* DEFAULT_HOST = "http://time.plumbix.net";
    static constexpr const char* REQUEST_PATH = "/helper/get_time_utc";
    /// The default address: the host setting followed by REQUEST_PATH.
    static std::string REQUEST_URL();
    /// The server's answer as Unix seconds: decimal text (spaces around allowed) within the
    /// years the game can show; nullopt for anything else.
    static std::optional<std::int64_t> ParseServerSeconds(std::string_view body);

    TimeServerModule(engine::MonoBehaviour* runner, IJsonService& json);
    ~TimeServerModule() override;
    TimeServerModule(const TimeServerModule&) = delete;
    TimeServerModule& operator=(const TimeServerModule&) = delete;

    void SetCheckType(TimeCheckType type) override { m_TimeCheckType = type; }
    void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) override;
    void RequestTimeNow(std::function<void(bool)> callback) override;
    bool IsHaveTimeNow() override { return m_IsHaveServerResult; }
    engine::DateTime GetTimeNowToLocal() override;
    engine::DateTime GetTimeNow() override;
    void SetServerURL(const std::string& url) override;

    std::string serverURL;

  private:
    engine::Routine IE_RequestTime(std::function<void(bool)> callback);
    engine::Routine IE_RequestAuto(std::function<void(bool)> callback);
    /// The body as server time; false (logged) when it is not a Unix time in seconds.
    bool TakeServerTime(const std::string& body);
    /// Only AllOnline reports a failure.
    void Report(bool result, const std::function<void(bool)>& callback) const;

    engine::Ref<engine::MonoBehaviour> m_Coroutiner;
    bool m_IsHaveServerResult = false;
    engine::DateTime m_NowToLocal;
    engine::DateTime m_Now;
    IJsonService& m_Json;
    engine::Coroutine m_RequestCorou;
    float m_LastRequestTime = 0;
    float m_TimeDelayRequest = 0;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
    engine::Coroutine m_AutoCorou;
};

}  // namespace Korvo
