// Every test runs in an engine context of its own, made before its fixture and torn down
// after it: nothing a test leaves behind reaches the next one, in any order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/context/Context.h"

namespace {

class FreshContextPerTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        m_context = std::make_unique<engine::Context>();
        m_scope = std::make_unique<engine::ContextScope>(*m_context);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        m_scope.reset();
        m_context.reset();
    }

  private:
    std::unique_ptr<engine::Context> m_context;
    std::unique_ptr<engine::ContextScope> m_scope;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // What games cache between runs (drawn art) stays in this run's own folder, not the
    // user's, and goes with it.
    char cache[] = "/tmp/plumbix-test-cache-XXXXXX";
    if (::mkdtemp(cache)) ::setenv("XDG_CACHE_HOME", cache, 1);
    // Suite set-ups and environments run between tests, in a context of their own.
    engine::Context suite;
    engine::ContextScope scope(suite);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContextPerTest);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
    return result;
}
