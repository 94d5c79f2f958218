/*
 * Checks that unusable OpenGL is reported as an error before any GL call is made. ParseGlVersion
 * turns driver text into a number, and CheckGlContext uses a glGetString passed in as a pointer,
 * so a fake can play every driver. The last test goes through Renderer::Init itself.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/internal/gl/GlContextCheck.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

TEST(GlContextCheckTest, VersionNumbersAsDriversWriteThem) {
    struct Case {
        const char* text;
        int version;
    };
    // The result is major * 10 + minor, so "4.6.0" gives 46. An "OpenGL ES" prefix is skipped, and
    // later numbers such as Mesa's 22.3.6 are ignored. Text without a full major.minor pair gives
    // 0, as does null.
    const Case cases[] = {
        {"3.3 (Core Profile) Mesa 22.3.6", 33},
        {"4.6.0 NVIDIA 535.54", 46},
        {"OpenGL ES 3.2 Mesa 22.3.6", 32},
        {"2.1 Mesa 10.0", 21},
        {"", 0},
        {"Mesa", 0},
        {"3.", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(gl::ParseGlVersion(c.text), c.version);
    }
}

// Stand-ins for the platform's glGetString: what it returns with and without a context.
const char* s_answer = nullptr;
// Answers a single name with s_answer, which must be set before each check, and any other name
// with null.
const unsigned char* FakeGetString(unsigned int name) {
    return name == 0x1F02 ? reinterpret_cast<const unsigned char*>(s_answer) : nullptr;
}

TEST(GlContextCheckTest, FailsWithTheReasonInsteadOfCallingIntoGl) {
    struct Case {
        const char* answer;
        bool ok;
        const char* errorPart;
    };
    const Case cases[] = {
        {"3.3 (Core Profile) Mesa 22.3.6", true, ""},
        {nullptr, false, "no current OpenGL context"},
        {"2.1 Mesa 10.0", false, "\"2.1 Mesa 10.0\" found, 3.3 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(no context)");
        s_answer = c.answer;
        std::string error;
        EXPECT_EQ(gl::CheckGlContext(&FakeGetString, &error), c.ok);
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        if (c.ok) {
            EXPECT_TRUE(error.empty());
        }
    }
    std::string error;
    // A missing function pointer has to be reported by name, not called.
    EXPECT_FALSE(gl::CheckGlContext(nullptr, &error));
    EXPECT_NE(error.find("glGetString"), std::string::npos);
}

TEST(GlContextCheckTest, AVideoDriverWithoutGlFailsInitWithTheReason) {
    // SDL's dummy driver has no OpenGL: the backend is torn down before any context
    // existed, and none of its parts may call into GL on the way out.
    test::TestHost host;
    RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "dummy";
    std::string error;
    EXPECT_FALSE(Renderer::Init(Backend::GL, ro, &error));
    EXPECT_NE(error.find("dummy"), std::string::npos) << error;
    // Shutdown must also cope with an Init that failed.
    Renderer::Shutdown();
}

}  // namespace
