#pragma once
#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Korvo::test {

/// A real HTTP server on 127.0.0.1 and a free port whose answers the test sets per path
/// (200 with an empty body until told otherwise); counts the requests of each path.
class ServiceWebServer {
  public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    explicit ServiceWebServer(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            m_answers[path] = Answer{};
            m_server.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
                std::lock_guard lock(m_mutex);
                ++m_hits[path];
                res.status = m_answers[path].status;
                res.set_content(m_answers[path].body, "text/plain");
            });
        }
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (m_port > 0 && !m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServiceWebServer() { Stop(); }
    ServiceWebServer(const ServiceWebServer&) = delete;
    ServiceWebServer& operator=(const ServiceWebServer&) = delete;

    /// Stops listening; the port then refuses connections.
    void Stop() {
        if (!m_thread.joinable()) return;
        m_server.stop();
        m_thread.join();
    }
    void SetAnswer(const std::string& path, int status, std::string body) {
        std::lock_guard lock(m_mutex);
        m_answers[path] = Answer{status, std::move(body)};
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(m_mutex);
        return m_hits[path];
    }
    /// "http://127.0.0.1:PORT", the form of the host settings.
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(m_port); }

  private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;
    std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, int> m_hits;
};

}  // namespace Korvo::test
