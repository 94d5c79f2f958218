// A steady headless frame of the whole game with a tube of settled balls: the game's own
// code allocates nothing from the heap (buffers are kept and reused between frames). The
// frames run on the virtual clock; what runs on wall time (web exchanges on their threads,
// their answers) is kept out of the count, so a loaded machine counts the same.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/HttpWorkers.h"
#include "engine/time/Log.h"
#include "framework/Pool.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "support/CountingAllocator.h"
#include "support/GameProcess.h"
#include "unit/engine/platform/TempDir.h"

namespace {

class SteadyFrameAllocationTest : public ::testing::Test {
  protected:
    plumbix::test::TempDir dataDir;
    test::GameProcess game{dataDir.Path()};

    SteadyFrameAllocationTest() { engine::Log::SetEcho(false); }
    ~SteadyFrameAllocationTest() override { engine::Log::SetEcho(true); }

    /// Starts `level`, shares `balls` out among its spawn buttons and holds them all until
    /// every ball is in the tube, then gives the pile time to settle. The balls in the level.
    int FillLevel(int level, int balls) {
        const std::optional<std::string> error =
            game.Start({}, std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets", level);
        EXPECT_FALSE(error) << *error;
        if (error) return 0;
        game.Frames(1);
        std::vector<ButtonSpawnBall*> shown;
        for (const auto& button : Pool::Find<GamePlayGroup>()->ButtonRow()->listBtn) {
            if (button->gameObject().activeInHierarchy()) shown.push_back(button.Get());
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->SetBallCount(balls / int(shown.size()) + (int(i) < balls % int(shown.size()) ? 1 : 0));
            shown[i]->Press();
        }
        game.Run(30.0);
        return int(Pool::Find<GamePlayGroup>()->currentLevel->ListBalls().size());
    }
};

TEST_F(SteadyFrameAllocationTest, SettledTubeFramesAllocateNothing) {
    const int balls = FillLevel(10, 30);
    ASSERT_EQ(balls, 30);
    // Web answers come back in wall time, whatever the virtual clock says: on a loaded
    // machine one could land in the frames measured. They are all in before the warm-up.
    ASSERT_TRUE(engine::HttpWorkers::Shared().WaitIdle(std::chrono::seconds(30)));
    game.Run(2.0);  // buffers grown to their steady size, the answers taken
    // The advert controller's load round every 3 s starts a routine of its own (a coroutine
    // frame, the stand-in's answers): those frames may allocate, no other may.
    int allocating = 0;
    long total = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const long before = test::ThreadAllocationCount();
        game.Frames(1);
        const long made = test::ThreadAllocationCount() - before;
        total += made;
        if (made > 0) ++allocating;
    }
    EXPECT_LE(allocating, 2) << total << " allocations in " << allocating << " of 300 frames with " << balls
                             << " balls";
}

}  // namespace
