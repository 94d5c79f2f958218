/*
 * Checks the advertising identifier, the haptic pulse counter and the network state, services that
 * run here without a device. The identifier tests point app.dataDir at a temporary folder, so each
 * begins as a new installation, and answers arrive through a queue that the test drains. Settings
 * are shared by the whole process, so each test removes the ones it sets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Network.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "unit/engine/platform/TempDir.h"

namespace engine {
namespace {

class AdvertisingIdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Settings::Set("app.dataDir", m_dir.Path().string());
    }
    void TearDown() override {
        Settings::Erase("app.dataDir");
        Settings::Erase("advertisingId.tracking");
    }
    std::filesystem::path File() const { return m_dir / AdvertisingId::FILE_NAME; }

    // Collects what the callback received. The call count shows both an answer that came too early
    // and one that came twice.
    struct Answer {
        int calls = 0;
        std::string id, error;
        bool tracking = false;
    };
    // Sends one request and drains the queue before returning. The callback holds a reference to
    // the local answer, so it must have run by then.
    Answer Ask(MainThreadQueue& queue) {
        Answer answer;
        AdvertisingId::Request(
            [&answer](const std::string& id, bool tracking, const std::string& error) {
                ++answer.calls;
                answer.id = id;
                answer.tracking = tracking;
                answer.error = error;
            },
            &queue);
        EXPECT_EQ(answer.calls, 0) << "answered before the queue was drained";
        queue.Drain();
        return answer;
    }

    plumbix::test::TempDir m_dir;
};

TEST_F(AdvertisingIdTest, OneStableRandomUuidPerInstallation) {
    MainThreadQueue queue;
    Answer first = Ask(queue);
    ASSERT_EQ(first.calls, 1);
    EXPECT_TRUE(first.error.empty());
    EXPECT_TRUE(first.tracking);
    ASSERT_TRUE(AdvertisingId::IsUuid(first.id)) << first.id;
    EXPECT_EQ(first.id[14], '4');  // version 4
    // Position 19 holds the variant, whose two top bits are 1 and 0; that leaves 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(first.id[19]), std::string::npos);
    EXPECT_EQ(Ask(queue).id, first.id);

    Settings::Set("advertisingId.tracking", "false");
    EXPECT_FALSE(Ask(queue).tracking);

    // Another installation (data dir) gets its own identifier.
    plumbix::test::TempDir other;
    // The folder changes while the process runs, so the identifier must follow the setting and not
    // stay with the first one read.
    Settings::Set("app.dataDir", other.Path().string());
    EXPECT_NE(AdvertisingId::Current(), first.id);
}

TEST_F(AdvertisingIdTest, ADamagedFileIsReplacedWithAWarning) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read.
    std::ofstream(File()) << "not-a-uuid\n";
    Log::Capture capture;
    std::string id = AdvertisingId::Current();
    EXPECT_TRUE(AdvertisingId::IsUuid(id));
    EXPECT_TRUE(capture.Contains(File().string()));
    // The replacement must be kept, not made anew on each call.
    EXPECT_EQ(AdvertisingId::Current(), id);
}

TEST(Haptics, PulsesAreCountedFromAnyThread) {
    Haptics::ResetCount();
    std::thread other([] {
        for (int i = 0; i < 100; ++i) Haptics::LightImpact();
    });
    for (int i = 0; i < 100; ++i) Haptics::LightImpact();
    // Joining first makes the count final; an update lost between the threads would leave it below
    // 200.
    other.join();
    EXPECT_EQ(Haptics::Count(), 200);
    Haptics::ResetCount();
    EXPECT_EQ(Haptics::Count(), 0);
}

TEST(Network, ReachableUnlessTheSettingSaysOtherwise) {
    // The setting must be absent here, since the default without it is what is checked.
    Settings::Erase("net.reachable");
    EXPECT_TRUE(Network::IsReachable());
    Settings::Set("net.reachable", "false");
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    Settings::Set("net.reachable", "true");
    EXPECT_TRUE(Network::IsReachable());
    Settings::Erase("net.reachable");
}

}  // namespace
}  // namespace engine
