// Checks a screenshot of the tube fill: a picture, not a blank or single-colour frame, with
// balls in it (strong colours: the sky, table, glass and line are pale or small).
//
//   sample_physics_shot_check SHOT.png [MIN_BALL_SHARE]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/context/Context.h"
#include "engine/render/Texture.h"
#include "visual/PixelStats.h"

using namespace engine;

namespace {

constexpr float MIN_LUMA_SPREAD = 10.f;

// Strong colour means a wide gap between the largest and smallest channel. A ball of (1, 0.47,
// 0.42) gives 0.58 and passes; a table tone of (0.7, 0.6, 0.52) gives 0.18 / 0.7 = 0.26 and does
// not. The brightness test comes first and also keeps the division away from zero.
bool BallColoured(const Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi >= 0.3f && (hi - lo) / hi >= 0.45f;
}

float BallShare(const Texture& t) {
    long n = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) n += BallColoured(t.GetPixel(x, y)) ? 1 : 0;
    }
    // The lower bound of 1 avoids dividing by zero for a picture without pixels.
    return float(n) / float(std::max(1, t.width() * t.height()));
}

}  // namespace

// Exit codes: 2 for wrong arguments, 1 for a picture that cannot be loaded or fails a test, 0 for
// a pass.
int main(int argc, char** argv) {
    engine::Context context;  // the sample's game
    engine::ContextScope scope(context);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sample_physics_shot_check SHOT.png [MIN_BALL_SHARE]\n");
        return 2;
    }
    float minShare = 0.02f;
    if (argc == 3) {
        char* end = nullptr;
        minShare = std::strtof(argv[2], &end);
        // Refuses text without a number, trailing characters as in "0.1x", and values outside 0 to
        // 1. Writing the range as a negated test also refuses NaN, for which every comparison is
        // false.
        if (end == argv[2] || *end != '\0' || !(minShare >= 0.f && minShare <= 1.f)) {
            std::fprintf(stderr, "sample_physics_shot_check: MIN_BALL_SHARE wants 0..1, got '%s'\n", argv[2]);
            return 2;
        }
    }
    std::string error;
    const TexturePtr shot = Texture::Load(argv[1], &error);
    if (!shot) {
        std::fprintf(stderr, "sample_physics_shot_check: %s\n", error.c_str());
        return 1;
    }
    const float spread = test::LumaSpread(*shot), share = BallShare(*shot);
    std::printf("%s: %dx%d, luminance spread %.1f, ball-coloured %.1f %%\n", argv[1], shot->width(),
                shot->height(), double(spread), double(share) * 100.0);
    // Both tests run in any case, so a bad picture reports each reason that applies.
    bool ok = true;
    if (spread < MIN_LUMA_SPREAD) {
        std::fprintf(stderr, "the picture is close to blank (spread under %.0f)\n", double(MIN_LUMA_SPREAD));
        ok = false;
    }
    if (share < minShare) {
        std::fprintf(stderr, "too few ball-coloured pixels (under %.1f %%)\n", double(minShare) * 100.0);
        ok = false;
    }
    return ok ? 0 : 1;
}
