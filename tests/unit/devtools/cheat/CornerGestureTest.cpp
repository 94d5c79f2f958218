/*
 * Checks the corner gesture as a plain object, without a loop or a GUI: release points go in and
 * each one answers None, AskPassword or Open. Play feeds a list of points to one gesture, whose
 * count runs on from tap to tap, so the order of the points decides the results. Corners are
 * judged against the screen size passed along with each point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheat/CornerGesture.h"

namespace {

using _KorvoModules::CornerGesture;
using Result = CornerGesture::Result;

const engine::Vector2 kScreen{1080.f, 1920.f};
// Release points, measured from the bottom-left corner.
const engine::Vector2 TR{1000.f, 1850.f}, TL{50.f, 1850.f}, BL{50.f, 50.f}, BR{1000.f, 50.f},
    MID{540.f, 960.f};

/// Releases `taps` in order; the result of each.
std::vector<Result> Play(CornerGesture& g, const std::vector<engine::Vector2>& taps, bool password) {
    // The count stays in g, which is passed by reference so that the caller can still read it
    // afterwards.
    std::vector<Result> out;
    for (engine::Vector2 p : taps) out.push_back(g.Release(p, kScreen, password));
    return out;
}

// Even taps go to the top right and odd ones to the bottom left, the two corners that are enabled
// by default.
std::vector<engine::Vector2> Alternating(int n) {
    std::vector<engine::Vector2> taps;
    for (int i = 0; i < n; ++i) taps.push_back(i % 2 ? BL : TR);
    return taps;
}

TEST(CornerGesture, CountsTapsInTheEnabledCornersInARow) {
    struct Case {
        const char* what;
        std::vector<engine::Vector2> taps;
        bool password;
        int opensAt;  ///< index of the tap that opens (-1: none)
        Result result;
    };
    // Good taps at 0 to 4, a miss at 5, good taps at 6 to 13. The run that counts begins at 6, so
    // its eighth tap is index 13.
    std::vector<engine::Vector2> broken = Alternating(5);
    broken.push_back(MID);
    for (engine::Vector2 p : Alternating(8)) broken.push_back(p);
    // Eight good taps in all, but the miss in the middle leaves two runs of four, and neither is
    // long enough.
    std::vector<engine::Vector2> disabled = Alternating(4);
    disabled.push_back(TL);  // not enabled by default: it breaks the run like the middle
    for (engine::Vector2 p : Alternating(4)) disabled.push_back(p);
    const Case kCases[] = {
        {"eight alternating taps ask for the password", Alternating(8), false, 7, Result::AskPassword},
        {"three taps are not enough without the password", Alternating(3), false, -1, Result::None},
        {"once it was entered three taps open", Alternating(3), true, 2, Result::Open},
        {"a tap in the middle starts the count again", broken, false, 13, Result::AskPassword},
        {"a disabled corner starts the count again", disabled, false, -1, Result::None},
        {"one corner alone counts too", std::vector<engine::Vector2>(8, BL), false, 7, Result::AskPassword},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CornerGesture g;
        const std::vector<Result> results = Play(g, c.taps, c.password);
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], int(i) == c.opensAt ? c.result : Result::None) << "tap " << i;
        if (c.opensAt >= 0) {
            // In these cases the opening tap is the last one, so the count must be 0: for the
            // broken run, 14 - 1 - 13.
            EXPECT_EQ(g.count(), int(c.taps.size()) - 1 - c.opensAt) << "counting starts afresh";
        }
    }
}

TEST(CornerGesture, CornersFollowTheFlagsAndTheFifthsOfTheScreen) {
    CornerGesture g;
    // The flags are bits joined into one value, which replaces the default pair: the corners that
    // counted before are now off.
    g.positionActivate =
        int(_KorvoModules::PositionActivate::TopLeft) | int(_KorvoModules::PositionActivate::BotRight);
    EXPECT_TRUE(g.InEnabledCorner(TL, kScreen));
    EXPECT_TRUE(g.InEnabledCorner(BR, kScreen));
    EXPECT_FALSE(g.InEnabledCorner(TR, kScreen));
    EXPECT_FALSE(g.InEnabledCorner(BL, kScreen));
    // The zones end strictly inside 0.2 and 0.8 of each side.
    EXPECT_TRUE(g.InEnabledCorner({215.f, 1537.f}, kScreen));
    // 216 is 0.2 * 1080 and 1536 is 0.8 * 1920, so points on the border are out, while 215 and
    // 1537 above are one unit inside.
    EXPECT_FALSE(g.InEnabledCorner({216.f, 1700.f}, kScreen));
    EXPECT_FALSE(g.InEnabledCorner({100.f, 1536.f}, kScreen));
}

}  // namespace
