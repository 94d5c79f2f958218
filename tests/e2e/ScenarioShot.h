#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Plumbix.h"
#include "TempDir.h"
#include "engine/render/Texture.h"
#include "visual/PixelStats.h"

namespace test {

/// The default picture's size.
constexpr int W = 540, H = 960;

/// The picture after `script` has run (a fresh data dir each), at `size`; null (with a
/// failure) when it did not come.
inline std::shared_ptr<engine::Texture> Shot(const TempDir& dir, const std::string& name,
                                             const std::string& script, std::vector<std::string> extra = {},
                                             const std::string& size = "540x960") {
    const std::string png = (dir / (name + ".png")).string();
    test::WriteText(dir / (name + ".txt"), script);
    std::vector<std::string> args{"--screenshot", png,  "--script",   (dir / (name + ".txt")).string(),
                                  "--size",       size, "--data-dir", (dir / name).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const test::RunResult r = test::RunPlumbix(args, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    std::string error;
    auto shot = engine::Texture::Load(png, &error);
    EXPECT_TRUE(shot) << error;
    return shot;
}

inline float Luma(engine::Vector3 rgb) {
    return 0.3f * rgb.x + 0.59f * rgb.y + 0.11f * rgb.z;
}

}  // namespace test
