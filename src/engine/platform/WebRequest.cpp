#include "engine/platform/WebRequest.h"

#include "engine/platform/HttpWorkers.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/time/Settings.h"

namespace engine {

constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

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
    HttpExchange exchange;
    exchange.method = request->m_method;
    exchange.url = request->m_url;
    exchange.body = std::move(body);
    exchange.contentType = std::move(contentType);
    exchange.timeoutSeconds = options.timeoutSeconds > 0
                                  ? options.timeoutSeconds
                                  : Settings::GetFloat("http.timeout", DEFAULT_TIMEOUT_SECONDS);
    if (exchange.timeoutSeconds <= 0) exchange.timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    exchange.caFile = Settings::GetString("http.caFile", "");
    MainThreadQueue* queue = options.queue ? options.queue : &MainThreadQueue::Main();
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
    if (error.empty() && (status < 200 || status >= 300)) error = "HTTP " + std::to_string(status);
    m_done = true;
    std::vector<Callback> callbacks;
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
