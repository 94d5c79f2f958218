#include <gtest/gtest.h>

#include "Plumbix.h"
#include "engine/render/Texture.h"
#include "visual/PixelStats.h"

namespace {

/// The picture is the game's: the size asked for, far from one flat colour.
void ExpectAPictureOfTheGame(const std::string& png) {
    // The assertions in here leave only this helper; the calling test goes on after it.
    std::string error;
    auto shot = engine::Texture::Load(png, &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width(), 270);
    EXPECT_EQ(shot->height(), 480);
    EXPECT_GT(test::LumaSpread(*shot), 10.f) << "the picture is close to blank";
    // No single colour covers the picture: background, table, tube, balls and UI all show.
    const engine::Color corner = shot->GetPixel(1, shot->height() - 2);
    // Of the 270 x 480 = 129600 pixels, fewer than 116640 may be close to the corner's colour.
    EXPECT_LT(test::CountNear(*shot, corner, 6.f), shot->width() * shot->height() * 9 / 10);
}

TEST(Screenshot, WithoutADisplayIsAPictureOfTheGame) {
    test::TempDir dir;
    const std::string png = (dir / "shot.png").string();
    const test::RunResult r = test::RunPlumbix(
        {"--screenshot", png, "--after", "3", "--size", "270x480", "--data-dir", (dir / "data").string()},
        {"DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(png), std::string::npos) << r.out;
    ExpectAPictureOfTheGame(png);
    // Looking at the game changes nothing of the player's: no profile was written there.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
    // The game ends inside its copy of the data dir: the quit's reminders find it still there.
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

TEST(Screenshot, AfterAScenarioShowsTheAdvertItLeftOnScreen) {
    test::TempDir dir;
    const std::string png = (dir / "shot.png").string();
    test::WriteText(dir / "skip.txt", "ads fill 1\nwait 3\nclick inGameGroup/groupTop/btnSkip\nwait 1\n");
    const test::RunResult r = test::RunPlumbix(
        {"--screenshot", png, "--script", (dir / "skip.txt").string(), "--data-dir", (dir / "data").string()},
        {"DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::string error;
    auto shot = engine::Texture::Load(png, &error);
    ASSERT_TRUE(shot) << error;
    // The advert's yellow badge and button (about 25 000 pixels at 540x960; the game shows
    // a few hundred of that yellow at most).
    EXPECT_GT(test::CountNear(*shot, engine::Color(1.f, 0.8f, 0.1f, 1.f), 12.f), 20000);
}

TEST(Screenshot, APictureThatCannotBeStoredFailsTheRun) {
    test::TempDir dir;
    const test::RunResult r = test::RunPlumbix(
        {"--screenshot", "/dev/full", "--size", "270x480", "--data-dir", (dir / "data").string()},
        {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_NE(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("cannot write /dev/full: No space left on device"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("screenshot:"), std::string::npos) << "no success is printed";
}

TEST(Screenshot, UnderXvfbIsTheSamePicture) {
    if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::string png = (dir / "shot.png").string();
    // -a lets xvfb-run pick a free display number, so parallel runs do not collide, and -s hands
    // the next argument to the server.
    std::vector<std::string> args{"-a",
                                  "-s",
                                  "-screen 0 1280x1024x24 -nolisten tcp",
                                  PLUMBIX_EXE,
                                  "--screenshot",
                                  png,
                                  "--after",
                                  "3",
                                  "--size",
                                  "270x480",
                                  "--data-dir",
                                  (dir / "data").string()};
    // RunPlumbix would add these itself, but here the program started is xvfb-run, so they are
    // appended to the game's arguments by hand.
    for (const std::string& a : test::OfflineArgs()) args.push_back(a);
    const test::RunResult r = test::Run("/usr/bin/xvfb-run", args);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    ExpectAPictureOfTheGame(png);
}

}  // namespace

// The loader says which libraries it maps (LD_DEBUG): SDL comes with the first window.
TEST(Screenshot, OnlyARunThatDrawsLoadsSdl) {
    test::TempDir dir;
    test::WriteText(dir / "first-frame.txt", "wait 0\n");
    const test::RunResult headless = test::RunPlumbix(
        {"--headless", "--script", (dir / "first-frame.txt").string(), "--data-dir", (dir / "data").string()},
        {"DISPLAY", "WAYLAND_DISPLAY"}, {"LD_DEBUG=files"});
    ASSERT_EQ(headless.exitCode, 0) << headless.out << headless.err;
    ASSERT_NE(headless.err.find("libsqlite3"), std::string::npos) << "the loader said nothing";
    EXPECT_EQ(headless.err.find("libSDL2"), std::string::npos) << "a headless run mapped SDL";
    EXPECT_EQ(headless.err.find("libX11"), std::string::npos) << "a headless run mapped Xlib";

    const test::RunResult picture = test::RunPlumbix({"--screenshot", (dir / "shot.png").string(), "--size",
                                                      "270x480", "--data-dir", (dir / "data").string()},
                                                     {"DISPLAY", "WAYLAND_DISPLAY"}, {"LD_DEBUG=files"});
    ASSERT_EQ(picture.exitCode, 0) << picture.out << picture.err.substr(0, 2000);
    EXPECT_NE(picture.err.find("libSDL2"), std::string::npos);
    ExpectAPictureOfTheGame((dir / "shot.png").string());
}
