#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace {

using engine::Log;
using engine::LogEntry;

// Games on threads of their own log at once: each game's listeners (its log viewer) hear that
// game and the threads that work for it (they make its context current), and no other; a
// test's capture reads the whole process.
TEST(LogTest, EachGameHearsItsOwnMessagesOnly) {
    Log::SetEcho(false);
    Log::Capture here;
    int heardHere = 0;
    const int listener =
        Log::AddListener([&](const LogEntry& e) { heardHere += e.message == "here" ? 1 : 100; });
    engine::Context& game = engine::Context::Get();

    constexpr int GAMES = 4, LINES = 200;
    std::atomic<int> heardElsewhere{0};
    std::vector<std::thread> games;
    for (int g = 0; g < GAMES; ++g) {
        games.emplace_back([&] {
            engine::Context context;
            engine::ContextScope scope(context);
            std::vector<std::string> seen;
            const int id = Log::AddListener([&](const LogEntry& e) { seen.push_back(e.message); });
            for (int i = 0; i < LINES; ++i) Log::Info("elsewhere");
            Log::RemoveListener(id);
            if (seen == std::vector<std::string>(LINES, "elsewhere")) heardElsewhere += 1;
        });
    }
    std::thread worker([&] {
        game.MakeCurrent();  // as an SDK or web worker of this game does
        Log::Info("here");
        engine::Context::ClearCurrent();
    });
    for (std::thread& t : games) t.join();
    worker.join();
    Log::Info("here");
    Log::RemoveListener(listener);
    Log::Info("after the viewer went");

    EXPECT_EQ(heardElsewhere, GAMES) << "a game missed its own lines or heard another's";
    EXPECT_EQ(heardHere, 2);
    EXPECT_EQ(here.Entries().size(), size_t(GAMES * LINES + 3));
    Log::SetEcho(true);
}

}  // namespace
