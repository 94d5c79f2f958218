/*
 * Runs one blocking HTTP or HTTPS request through cpp-httplib and turns what happens into an
 * HttpOutcome. PerformHttp parses the URL, sets up a client for its origin, publishes a stop
 * function for other threads while the request runs, and then hands back either status and body or
 * a readable error from DescribeError. A failure before the request leaves registerStop uncalled.
 */
#include "engine/platform/HttpTransport.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/platform/HttpUrl.h"

namespace engine {
namespace {

std::string Seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

std::string DescribeError(httplib::Error error, const HttpUrl& url, double timeout, double elapsed) {
    const std::string where = url.host + ":" + std::to_string(url.port);
    switch (error) {
        case httplib::Error::Connection:
            return "cannot connect to " + where;
        case httplib::Error::ConnectionTimeout:
            return "connecting to " + where + " timed out after " + Seconds(timeout);
        case httplib::Error::Read:
            // Read covers both silence and an early close, so time tells them apart: with a 10 s
            // limit, failing after 9.2 s counts as a timeout and after 3 s as a closed connection.
            return elapsed >= timeout * 0.9
                       ? "no answer from " + where + ", timed out after " + Seconds(timeout)
                       : "connection to " + where + " closed before a complete answer";
        case httplib::Error::Write:
            return "sending to " + where + " failed";
        case httplib::Error::SSLConnection:
            return "TLS handshake with " + where + " failed";
        case httplib::Error::SSLServerVerification:
            return "the certificate of " + where + " is not trusted or does not match";
        case httplib::Error::SSLLoadingCerts:
            return "cannot load trusted certificates";
        case httplib::Error::Canceled:
            return "request to " + where + " canceled";
        default:
            return "request to " + where + " failed (" + httplib::to_string(error) + ")";
    }
}

void SetTimeouts(httplib::Client& client, double seconds) {
    // Splits fractions for the library: 2.5 s becomes 2 s and 500000 microseconds. The limit
    // applies to each phase by itself, so an exchange can take longer than this.
    auto whole = static_cast<time_t>(seconds);
    auto micros = static_cast<time_t>(std::lround((seconds - double(whole)) * 1e6));
    client.set_connection_timeout(whole, micros);
    client.set_read_timeout(whole, micros);
    client.set_write_timeout(whole, micros);
}

}  // namespace

HttpOutcome PerformHttp(const HttpExchange& exchange,
                        const std::function<void(std::function<void()>)>& registerStop) {
    HttpOutcome outcome;
    Result<HttpUrl> url = HttpUrl::Parse(exchange.url);
    if (!url) {
        outcome.error = url.Error();
        return outcome;
    }
    httplib::Client client(url->Origin());
    if (!client.is_valid()) {
        outcome.error = "cannot open a client for " + url->Origin();
        return outcome;
    }
    SetTimeouts(client, exchange.timeoutSeconds);
    client.set_keep_alive(false);
    client.set_follow_location(true);  // as phone engines do; redirect targets are verified the same way
    client.enable_server_certificate_verification(true);
    if (!exchange.caFile.empty()) client.set_ca_cert_path(exchange.caFile);

    registerStop([&client] { client.stop(); });
    auto start = std::chrono::steady_clock::now();
    // Any method but POST is sent as GET, without body or content type.
    httplib::Result result = exchange.method == "POST"
                                 ? client.Post(url->target, exchange.body, exchange.contentType)
                                 : client.Get(url->target);
    // Withdrawn before returning, because the stop function refers to the local client, which is
    // destroyed when this function ends.
    registerStop({});
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result) {
        outcome.error = DescribeError(result.error(), *url, exchange.timeoutSeconds, elapsed);
        return outcome;
    }
    outcome.status = result->status;
    outcome.body = std::move(result->body);
    return outcome;
}

}  // namespace engine
