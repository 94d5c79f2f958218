/*
 * Checks HTTP requests against a server run inside the test. A WebRequest does its exchange in the
 * background and its result waits in the main thread's queue; draining that queue fills in the
 * status, body and error and runs the callbacks, so a test has to drain before it reads them. The
 * HttpWorkers tests work without that queue: the callback given to Submit receives the outcome
 * directly, and what it shares with the test is guarded by an atomic or a mutex.
 */
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/HttpWorkers.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "unit/engine/platform/HttpTestServer.h"
#include "unit/engine/platform/TempDir.h"
#include "unit/engine/platform/TestCertificate.h"

namespace engine {
namespace {

using plumbix::test::HttpTestServer;

class WebRequestTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override {
        Settings::Erase("http.timeout");
        Settings::Erase("http.caFile");
    }

    /// Drains the main queue on this thread, as the frame loop would, until `r` is done.
    static void Pump(const std::shared_ptr<WebRequest>& r) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
            MainThreadQueue::Main().Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run on the unfinished request.
        ASSERT_TRUE(r->isDone()) << "no completion for " << r->Url();
    }
};

TEST_F(WebRequestTest, GetCompletesOnlyInsideDrainOnTheMainThread) {
    HttpTestServer server;
    auto r = WebRequest::Get(server.Url("/hello"));
    std::thread::id completedOn;
    int calls = 0;
    r->OnComplete([&](const WebRequest& done) {
        completedOn = std::this_thread::get_id();
        ++calls;
        EXPECT_EQ(done.body, "hi");
    });
    // The worker hands the result over, but nothing is written until the queue is drained.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for the queued result without draining it, so the checks that follow see the request
    // between the worker's answer and its delivery.
    while (MainThreadQueue::Main().Pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(MainThreadQueue::Main().Pending(), 1u);
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(r->status, 0);
    EXPECT_TRUE(r->body.empty());
    EXPECT_EQ(calls, 0);

    MainThreadQueue::Main().Drain();
    ASSERT_TRUE(r->isDone());
    EXPECT_TRUE(r->Succeeded());
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "hi");
    EXPECT_EQ(r->error, "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    auto moved = WebRequest::Get(server.Url("/moved"));
    Pump(moved);
    EXPECT_TRUE(moved->Succeeded()) << moved->error;
    EXPECT_EQ(moved->body, "hi");  // redirects are followed
    // A callback added after completion runs at once.
    r->OnComplete([&](const WebRequest&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(WebRequestTest, FormPostSendsEncodedFields) {
    HttpTestServer server;
    // These values break if encoding is left out or done twice: a bare '&' would split the field,
    // a bare '+' would decode to a space, and the literal "%20" must not come back as a space. The
    // empty value must still arrive as a field, which the size check covers.
    const FormFields fields = {
        {"data[bundleId]", "com.plumbix.game"},
        {"data[eventName]", "att accept & more=1+2"},
        {"name", "J\xC3\xBCrgen %20"},
        {"empty", ""},
    };
    auto r = WebRequest::PostForm(server.Url("/form"), fields);
    Pump(r);
    EXPECT_TRUE(r->Succeeded()) << r->error;
    EXPECT_EQ(r->body, "ok");
    EXPECT_EQ(server.ContentType(), "application/x-www-form-urlencoded");
    auto seen = server.Fields();
    EXPECT_EQ(seen.size(), fields.size());
    for (const auto& [name, value] : fields) EXPECT_EQ(seen[name], value) << name;
}

TEST_F(WebRequestTest, FailuresEndWithAnErrorText) {
    HttpTestServer server;
    int closedPort;
    {
        // The server is destroyed at the end of the block, which leaves a port number that was
        // valid a moment ago but has no listener.
        HttpTestServer gone;
        closedPort = gone.Port();
    }
    struct Case {
        const char* what;
        std::string url;
        int status;
        const char* errorPart;
    };
    // An HTTP error keeps the status the server sent, here 404, while a request that never got an
    // answer has status 0. Both must carry an error text.
    const Case kCases[] = {
        {"not found", server.Url("/missing"), 404, "HTTP 404"},
        {"server down", "http://127.0.0.1:" + std::to_string(closedPort) + "/hello", 0, "cannot connect"},
        {"bad URL", "ftp://127.0.0.1/x", 0, "only http and https"},
        {"bad port", "http://127.0.0.1:99999/x", 0, "bad port"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto r = WebRequest::Get(c.url);
        Pump(r);
        EXPECT_FALSE(r->Succeeded());
        EXPECT_EQ(r->status, c.status);
        EXPECT_NE(r->error.find(c.errorPart), std::string::npos) << r->error;
    }
}

TEST_F(WebRequestTest, SlowServerHitsTheTimeoutFromTheSettings) {
    HttpTestServer server;
    Settings::Set("http.timeout", "0.3");
    auto r = WebRequest::Get(server.Url("/slow"));
    Pump(r);
    EXPECT_FALSE(r->Succeeded());
    EXPECT_EQ(r->status, 0);
    EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
    // The server saw the call once, so the time ran out while waiting for the answer, not while
    // connecting, and the request was not sent again.
    EXPECT_EQ(server.SlowCalls(), 1);
    // A per-request timeout wins over the setting.
    Settings::Set("http.timeout", "60");
    auto quick = WebRequest::Get(server.Url("/slow"), {.timeoutSeconds = 0.2});
    Pump(quick);
    EXPECT_NE(quick->error.find("timed out"), std::string::npos) << quick->error;
}

TEST_F(WebRequestTest, HttpsVerifiesTheServerCertificate) {
    plumbix::test::TempDir dir;
    const auto cert = dir / "cert.pem", key = dir / "key.pem";
    ASSERT_TRUE(plumbix::test::WriteTestCertificate(cert, key));
    HttpTestServer server(cert.string(), key.string());

    // Both requests go to the same server with the same certificate. Only the http.caFile setting
    // changes between them, so it alone decides whether the certificate is accepted.
    auto untrusted = WebRequest::Get(server.Url("/hello", "https"));
    Pump(untrusted);
    EXPECT_FALSE(untrusted->Succeeded());
    EXPECT_NE(untrusted->error.find("certificate"), std::string::npos) << untrusted->error;

    Settings::Set("http.caFile", cert.string());
    auto trusted = WebRequest::Get(server.Url("/hello", "https"));
    Pump(trusted);
    EXPECT_TRUE(trusted->Succeeded()) << trusted->error;
    EXPECT_EQ(trusted->body, "hi");
}

TEST_F(WebRequestTest, ManyRequestsAtOnceAllComplete) {
    HttpTestServer server;
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 12; ++i)
        requests.push_back(i % 2 ? WebRequest::Get(server.Url("/hello"))
                                 : WebRequest::PostForm(server.Url("/form"), {{"i", std::to_string(i)}}));
    // Draining for one request also delivers any others that are ready, so later Pump calls may
    // find their request already done and return at once.
    for (auto& r : requests) {
        Pump(r);
        EXPECT_TRUE(r->Succeeded()) << r->error;
    }
}

TEST(HttpWorkers, WaitIdleReturnsOnceEveryExchangeHasAnswered) {
    HttpTestServer server;
    HttpWorkers workers;
    EXPECT_TRUE(workers.WaitIdle(std::chrono::milliseconds(0))) << "nothing asked yet";
    std::atomic<int> answered{0};
    HttpExchange slow;
    slow.method = "GET";
    slow.url = server.Url("/slow");
    // Longer than the 50 ms wait below, so the slow exchanges are still running then, and short
    // enough that they soon end by timing out. A timeout counts as an answer too: 2 slow and 4
    // quick exchanges give 6.
    slow.timeoutSeconds = 0.4;
    HttpExchange hello = slow;
    hello.url = server.Url("/hello");
    for (const HttpExchange& e : {slow, hello, hello, slow, hello, hello})
        workers.Submit(e, [&](HttpOutcome) { ++answered; });
    EXPECT_FALSE(workers.WaitIdle(std::chrono::milliseconds(50))) << "the slow ones still run";
    ASSERT_TRUE(workers.WaitIdle(std::chrono::seconds(20)));
    EXPECT_EQ(answered.load(), 6);
}

TEST(HttpWorkers, ShutdownAbortsRunningExchangesAndRefusesNewOnes) {
    HttpTestServer server;
    HttpWorkers workers;
    std::mutex mutex;
    std::vector<HttpOutcome> outcomes;
    // The callback can run on a worker thread, so the list is changed under the mutex; the test
    // takes the same lock before it reads.
    auto record = [&](HttpOutcome o) {
        std::lock_guard lock(mutex);
        outcomes.push_back(std::move(o));
    };
    HttpExchange slow;
    slow.method = "GET";
    slow.url = server.Url("/slow");
    // Far longer than the test should take, so the aborted exchange cannot end by its own timeout.
    // The check on "timed out" below relies on this.
    slow.timeoutSeconds = 25;
    workers.Submit(slow, record);
    while (server.SlowCalls() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    workers.Shutdown();  // returns while the server still holds the answer back
    HttpExchange hello = slow;
    hello.url = server.Url("/hello");
    workers.Submit(hello, record);
    std::lock_guard lock(mutex);
    // Nothing is waited for after the second Submit, so a refused exchange has to call back before
    // Submit returns, and the aborted one before Shutdown returns.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].status, 0);
    EXPECT_FALSE(outcomes[0].error.empty());
    EXPECT_EQ(outcomes[0].error.find("timed out"), std::string::npos) << outcomes[0].error;
    EXPECT_EQ(outcomes[1].error, "the HTTP client is shut down");
}

}  // namespace
}  // namespace engine
