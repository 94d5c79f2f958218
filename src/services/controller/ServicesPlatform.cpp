/*
 * Builds and sends what leaves the game through the platform: the support mail link and the
 * tracking-consent form post. The post goes out only if the host setting yields a valid HTTPS
 * address; otherwise the error is logged and no request starts. A separate helper turns a device
 * version into one comparable number.
 */
#include <charconv>
#include <limits>

#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebRequest.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "services/controller/ServicesController.h"
#include "services/controller/SupportMail.h"

namespace Korvo {

void ServicesController::SendEmail() {
    const std::string body = SupportMail::Body(m_UserIDFA.value_or(""));
    engine::Log::Info("message SendEmail: " + body);
    // Escaped here because SupportMail::Url escapes the subject but inserts the body as it is.
    const std::string escaped = SupportMail::MyEscapeURL(body);
    engine::Log::Info("message SendEmail EscapeURL: " + escaped);
    engine::UrlOpener::Open(SupportMail::Url(escaped));
}

engine::Result<std::string> ServicesController::ATT_URL() {
    std::string host = engine::Settings::GetString(ATT_HOST_SETTING, DEFAULT_ATT_HOST);
    if (host.rfind("https://", 0) == 0) host.erase(0, 8);
    const std::string url = "https://" + host + ATT_PATH;
    engine::Result<engine::HttpUrl> parsed = engine::HttpUrl::Parse(url);
    // Comparing the target rejects a setting that carries its own path: "host/api" would give
    // "/api/sendAnalyticEvent.php", and even a trailing slash gives a double one.
    if (!parsed || parsed->target != ATT_PATH)
        return engine::Result<std::string>::Failure(
            std::string(ATT_HOST_SETTING) + ": \"" +
            engine::Settings::GetString(ATT_HOST_SETTING, DEFAULT_ATT_HOST) +
            "\" is not a host for an HTTPS address");
    return url;
}

void ServicesController::SendATTAnalytic(const std::string& eventName) {
    engine::Result<std::string> url = ATT_URL();
    if (!url) {
        engine::Log::Error("SendATTAnalytic: " + url.Error());
        return;
    }
    engine::FormFields form{{"data[bundleId]", engine::Application::identifier()},
                            {"data[eventName]", eventName}};
    StartCoroutine(IE_SendATTAnalytic(*url, std::move(form)));
}

// The parameters are taken by value so that they live in the coroutine frame and do not depend on
// the caller's locals.
engine::Routine ServicesController::IE_SendATTAnalytic(std::string url, engine::FormFields form) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::PostForm(url, form);
    auto done = [request] { return request->isDone(); };
    co_await engine::WaitUntil(done);
}

// For "14.5.1" the dots are at 2 and 4, so "14" and "5" are parsed and the result is 14005. "14"
// has no dot and "14." has an empty minor part, so both give nothing.
std::optional<int> ServicesController::GetIntDeviceVerion(const std::string& version) {
    const std::size_t dot = version.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::size_t end = std::min(version.find('.', dot + 1), version.size());
    auto parse = [&version](std::size_t from, std::size_t to) -> std::optional<int> {
        int value = 0;
        auto [ptr, error] = std::from_chars(version.data() + from, version.data() + to, value);
        // The end pointer must reach the end of the part, which rejects trailing text such as
        // "5b".
        if (from == to || error != std::errc() || ptr != version.data() + to) return std::nullopt;
        return value;
    };
    std::optional<int> major = parse(0, dot), minor = parse(dot + 1, end);
    if (!major || !minor) return std::nullopt;
    // Computed in long long so that a large major is caught by the range check: "3000000.0" gives
    // 3000000000, above the int limit.
    const long long result = 1000LL * *major + *minor;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(result);
}

}  // namespace Korvo
