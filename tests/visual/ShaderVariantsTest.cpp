/*
 * Compiles the shader programs the renderer may need, one after another, in a real GL context.
 * Reachable spells out the combinations of shape, mode, shadows, lights, texture and highlight;
 * the test builds each from its own sources and defines, and checks that no two give the same
 * index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/internal/gl/GlProgram.h"
#include "engine/render/internal/gl/GlShaderSource.h"
#include "support/TestHost.h"

using namespace engine;
using namespace engine::gl;

namespace {

/// Every program variant the backend can ask for (see GlBackend::KeyFor), so a define
/// combination that breaks a shader fails here rather than in some scene's first frame.
std::vector<ShaderVariant> Reachable() {
    std::vector<ShaderVariant> out;
    // Adds the full product of the lists, with light counts from `minLights` to 4. Lit balls give
    // 3 shadow values * 5 light counts * 2 texture choices = 30 variants; all the calls together
    // give 131.
    auto add = [&](bool ball, int mode, std::vector<int> shadows, int minLights, std::vector<bool> textured,
                   std::vector<bool> highlights) {
        for (int s : shadows)
            for (int l = minLights; l <= 4; ++l)
                for (bool t : textured)
                    for (bool h : highlights) out.push_back({ball, mode, s, l, t, h});
    };
    add(true, MODE_LIT, {0, 1, 2}, 0, {false, true}, {false});
    add(true, MODE_DEPTH, {0}, 0, {false}, {false});
    add(true, MODE_EDGE, {0}, 0, {false}, {false});
    add(false, MODE_LIT, {0, 1, 2}, 0, {false, true}, {false});
    add(false, MODE_UNLIT, {0}, 0, {false, true}, {false});
    add(false, MODE_GLASS, {0}, 0, {false, true}, {false, true});
    add(false, MODE_BLENDED, {0}, 0, {false, true}, {false});
    add(false, MODE_DEPTH, {0}, 0, {false}, {false});
    add(false, MODE_APPLY, {1, 2}, 1, {false}, {false});
    add(false, MODE_KEY_LIGHT, {0}, 1, {false, true}, {false});
    return out;
}

TEST(ShaderVariantsTest, EveryVariantBuilds) {
    test::TestHost host;
    RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "offscreen";
    std::string error;
    ASSERT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;  // a current GL context
    std::vector<int> seen;
    for (const ShaderVariant& v : Reachable()) {
        SCOPED_TRACE(v.Defines());
        // Lives for one pass of the loop, so its destructor runs while the GL context still
        // exists.
        GlProgram p;
        EXPECT_TRUE(
            p.Build(v.ball ? "ball" : "mesh", v.vertexSource(), v.fragmentSource(), &error, v.Defines()))
            << error;
        // Checked before the index is stored, or each variant would find itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), v.Index()), 0) << "two variants share a slot";
        seen.push_back(v.Index());
    }
    Renderer::Shutdown();
}

}  // namespace
