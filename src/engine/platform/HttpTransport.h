#pragma once
#include <functional>
#include <string>

namespace engine {

/// One HTTP exchange as the worker threads run it.
struct HttpExchange {
    std::string method;  ///< "GET" or "POST"
    std::string url;
    std::string body;
    std::string contentType;
    double timeoutSeconds = 10;  ///< for connecting and, separately, for each read
    std::string caFile;          ///< extra trust for HTTPS (a PEM bundle); empty: the system's
};

struct HttpOutcome {
    int status = 0;  ///< 0 when no answer came
    std::string body;
    std::string error;  ///< empty on an answer of any status
};

/// Blocking; call only off the main thread. `registerStop` receives a function that aborts
/// the exchange from another thread while it runs, and an empty one when it is over.
HttpOutcome PerformHttp(const HttpExchange& exchange,
                        const std::function<void(std::function<void()>)>& registerStop);

}  // namespace engine
