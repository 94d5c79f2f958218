#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpUrl.h"

namespace engine {

class MainThreadQueue;

struct WebRequestOptions {
    /// Seconds for connecting and for each read; <= 0: the setting "http.timeout" (10).
    double timeoutSeconds = 0;
    /// Where completion runs; null: MainThreadQueue::Main(). Must outlive the request.
    MainThreadQueue* queue = nullptr;
};

/// One web request: sent on a worker thread, completed on the main thread. Every field is
/// written inside MainThreadQueue::Drain, so the main thread reads them without locks;
/// read them only there. A routine waits with a named predicate: `auto done = [r] { return r->isDone(); };
/// co_await WaitUntil(done);` (see Routine.h).
class WebRequest {
  public:
    using Options = WebRequestOptions;
    using Callback = std::function<void(const WebRequest&)>;

    static std::shared_ptr<WebRequest> Get(const std::string& url, Options options = {});
    /// An application/x-www-form-urlencoded POST of `fields`.
    static std::shared_ptr<WebRequest> PostForm(const std::string& url, const FormFields& fields,
                                                Options options = {});

    bool isDone() const { return m_done; }
    /// Done with a 2xx answer and no network error.
    bool Succeeded() const { return m_done && error.empty() && status >= 200 && status < 300; }
    /// Runs at completion, in the order added; once done, runs at once.
    void OnComplete(Callback callback);

    const std::string& Url() const { return m_url; }
    /// The request's number among those the current game started (from 1).
    std::uint64_t Serial() const { return m_serial; }

    /// Sees every answer as it completes on the main thread (a recording); empty: none.
    using AnswerObserver = std::function<void(const WebRequest&)>;
    static void ObserveAnswers(AnswerObserver observer);
    /// While on, requests of the current game are held, never sent: Answer completes them (a replay).
    static void HoldRequests(bool hold);
    /// Completes the held request `serial` with this answer; false when there is none.
    static bool Answer(std::uint64_t serial, int status, std::string body, std::string error);
    const std::string& Method() const { return m_method; }

    int status = 0;  ///< HTTP status, 0 when no answer came
    std::string body;
    std::string error;  ///< network error text, or "HTTP 404" for an answer outside 2xx

    WebRequest(std::string method, std::string url) : m_method(std::move(method)), m_url(std::move(url)) {}

  private:
    static std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request, std::string body,
                                             std::string contentType, const Options& options);
    void Complete(int answerStatus, std::string answerBody, std::string answerError);

    std::string m_method;
    std::string m_url;
    std::uint64_t m_serial = 0;
    bool m_done = false;
    std::vector<Callback> m_callbacks;
};

}  // namespace engine
