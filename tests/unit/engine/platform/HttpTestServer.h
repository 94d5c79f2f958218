/*
 * Runs a real web server on its own thread so that client code can be tested over actual sockets.
 * The constructor registers the routes, binds a port and returns once the server is listening;
 * Stop or the destructor ends it. Handlers run on server threads, so what they record is guarded
 * by one mutex and read through getters that return copies.
 */
#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace plumbix::test {

/// A real HTTP(S) server on 127.0.0.1 and a free port, serving:
///   GET /hello -> 200 "hi", GET /missing -> 404 "nope", GET /moved -> 302 to /hello,
///   POST /form -> 200 "ok" (records the form fields),
///   GET /slow -> answers only after Release() (or after 30 s).
class HttpTestServer {
  public:
    /// Plain HTTP, or HTTPS with the given PEM files.
    HttpTestServer(const std::string& certFile = "", const std::string& keyFile = "") {
        if (certFile.empty())
            m_server = std::make_unique<httplib::Server>();
        else
            m_server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        m_server->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        m_server->Get("/moved",
                      [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        m_server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        m_server->Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_contentType = req.get_header_value("Content-Type");
            // Only the latest form is kept. If a field name occurs more than once, the value
            // stored last wins.
            m_fields.clear();
            for (const auto& [name, value] : req.params) m_fields[name] = value;
            res.set_content("ok", "text/plain");
        });
        m_server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // Counted before the wait, so a test can see that the request has arrived while it is
            // still unanswered.
            m_slowCalls++;
            // The wait gives up the mutex, so Release and the getters can take it meanwhile. The
            // predicate also lets a call through at once when Release came before it.
            m_released.wait_for(lock, std::chrono::seconds(30), [this] { return m_release; });
            res.set_content("late", "text/plain");
        });
        // The system picks a free port, so servers in parallel test runs do not collide. On
        // failure the port is not positive and the wait below is skipped.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // stop() before the server runs would be lost and leave it listening forever.
        while (m_port > 0 && !m_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpTestServer() { Stop(); }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    void Stop() {
        // Waiting /slow handlers must be let go first, or the join below could last until their 30
        // seconds are over.
        Release();
        // After the first Stop the thread is no longer joinable, so the destructor may call it
        // again.
        if (m_thread.joinable()) {
            m_server->stop();
            m_thread.join();
        }
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_release = true;
        m_released.notify_all();
    }

    int Port() const { return m_port; }
    // The scheme is not derived from the certificate: callers of an HTTPS server must pass
    // "https".
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }
    std::map<std::string, std::string> Fields() {
        std::lock_guard lock(m_mutex);
        return m_fields;
    }
    std::string ContentType() {
        std::lock_guard lock(m_mutex);
        return m_contentType;
    }
    int SlowCalls() {
        std::lock_guard lock(m_mutex);
        return m_slowCalls;
    }

  private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    std::mutex m_mutex;
    std::condition_variable m_released;
    // Stays true once set, so later /slow requests are answered without waiting.
    bool m_release = false;
    int m_slowCalls = 0;
    std::map<std::string, std::string> m_fields;
    std::string m_contentType;
};

}  // namespace plumbix::test
