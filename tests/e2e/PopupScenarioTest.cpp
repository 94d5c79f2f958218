// Every popup opened by clicking through the interface as a player would: the scenario files
// in scenarios/, each run by the built game on a fresh data dir.
#include <gtest/gtest.h>

#include <filesystem>

#include "Plumbix.h"

namespace {

class PopupScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(PopupScenario, RunsToItsLastLine) {
    test::TempDir dir;
    const std::filesystem::path script = std::filesystem::path(PLUMBIX_SOURCE_DIR) / "tests/e2e/scenarios" /
                                         (std::string(GetParam()) + ".txt");
    const test::RunResult r =
        test::RunPlumbix({"--headless", "--script", script.string(), "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupScenario, ::testing::Values("shop", "settings", "rating", "gift"));

}  // namespace
