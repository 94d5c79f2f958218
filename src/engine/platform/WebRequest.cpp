/*
 * Runs HTTP exchanges on the shared workers and brings each outcome back through a
 * MainThreadQueue. Get and PostForm both go through Start, which numbers the request and either
 * parks it in the context's tap state or submits it. Complete is where both the network path and a
 * replayed Answer end, so the observer and the callbacks see the same order of events in either
 * case.
 */
#include "engine/platform/WebRequest.h"

#include <map>

#include "engine/context/Context.h"
#include "engine/platform/HttpWorkers.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/time/Settings.h"

namespace engine {

constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

namespace {
struct WebTapState {
    std::uint64_t lastSerial = 0;
    WebRequest::AnswerObserver observer;
    bool hold = false;
    // Weak pointers, so holding a request does not keep it alive: once its callers drop it, Answer
    // finds it expired and returns false.
    std::map<std::uint64_t, std::weak_ptr<WebRequest>> held;
};
WebTapState& Tap() {
    return ContextState<WebTapState>();
}
}  // namespace

void WebRequest::ObserveAnswers(AnswerObserver observer) {
    Tap().observer = std::move(observer);
}

void WebRequest::HoldRequests(bool hold) {
    Tap().hold = hold;
    // Requests parked until now are forgotten, neither sent nor completed.
    if (!hold) Tap().held.clear();
}

bool WebRequest::Answer(std::uint64_t serial, int status, std::string body, std::string error) {
    auto it = Tap().held.find(serial);
    if (it == Tap().held.end()) return false;
    std::shared_ptr<WebRequest> request = it->second.lock();
    // Erased before Complete runs, because a callback may itself call Answer or HoldRequests and
    // change the map.
    Tap().held.erase(it);
    if (!request) return false;
    request->Complete(status, std::move(body), std::move(error));
    return true;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, Options options) {
    return Start(std::make_shared<WebRequest>("GET", url), "", "", options);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const FormFields& fields,
                                                 Options options) {
    return Start(std::make_shared<WebRequest>("POST", url), FormEncode(fields),
                 "application/x-www-form-urlencoded", options);
}

std::shared_ptr<WebRequest> WebRequest::Start(std::shared_ptr<WebRequest> request, std::string body,
                                              std::string contentType, const Options& options) {
    // Numbered before the hold check, so held and sent requests share one count and a replay can
    // match them by serial.
    request->m_serial = ++Tap().lastSerial;
    if (Tap().hold) {
        Tap().held[request->m_serial] = request;
        return request;
    }
    HttpExchange exchange;
    exchange.method = request->m_method;
    exchange.url = request->m_url;
    exchange.body = std::move(body);
    exchange.contentType = std::move(contentType);
    exchange.timeoutSeconds = options.timeoutSeconds > 0
                                  ? options.timeoutSeconds
                                  : Settings::GetFloat("http.timeout", DEFAULT_TIMEOUT_SECONDS);
    // Catches a setting that is itself zero or negative.
    if (exchange.timeoutSeconds <= 0) exchange.timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    exchange.caFile = Settings::GetString("http.caFile", "");
    MainThreadQueue* queue = options.queue ? options.queue : &MainThreadQueue::Main();
    // The lambdas share ownership of the request, so it lives until completion even if the caller
    // drops its pointer.
    HttpWorkers::Shared().Submit(std::move(exchange), [request, queue](HttpOutcome outcome) {
        queue->Post([request, outcome = std::move(outcome)]() mutable {
            request->Complete(outcome.status, std::move(outcome.body), std::move(outcome.error));
        });
    });
    return request;
}

void WebRequest::Complete(int answerStatus, std::string answerBody, std::string answerError) {
    status = answerStatus;
    body = std::move(answerBody);
    error = std::move(answerError);
    // A network error keeps its own text; the status text fills in when there is none.
    if (error.empty() && (status < 200 || status >= 300)) error = "HTTP " + std::to_string(status);
    // Set before the callbacks, so isDone is true inside them and an OnComplete made there runs at
    // once instead of touching the list.
    m_done = true;
    if (const AnswerObserver& observer = Tap().observer) observer(*this);
    std::vector<Callback> callbacks;
    // Moved to a local so the callbacks are destroyed on return; one that captured its own request
    // would otherwise keep it alive for good.
    callbacks.swap(m_callbacks);
    for (Callback& callback : callbacks) callback(*this);
}

void WebRequest::OnComplete(Callback callback) {
    if (!callback) return;
    if (m_done)
        callback(*this);
    else
        m_callbacks.push_back(std::move(callback));
}

}  // namespace engine
