#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The build gives each drawing test the software GL settings through CTest; a lost entry
// would let Mesa pick another GL version or thread count and the pictures would drift. The
// suite is named after the binary (PLUMBIX_GL_TEST_SUITE).
TEST(PLUMBIX_GL_TEST_SUITE, EveryEntryReachesTheTest) {
    std::istringstream entries(PLUMBIX_GL_TEST_ENV);
    std::string entry;
    int checked = 0;
    while (std::getline(entries, entry, ',')) {
        SCOPED_TRACE(entry);
        const size_t eq = entry.find('=');
        ASSERT_NE(eq, std::string::npos) << "not NAME=value";
        const std::string name = entry.substr(0, eq);
        const char* value = std::getenv(name.c_str());
        ASSERT_NE(value, nullptr) << name << " is not set; run the test through ctest";
        EXPECT_EQ(value, entry.substr(eq + 1));
        ++checked;
    }
    EXPECT_GT(checked, 1) << "the build passed no GL environment";
}

}  // namespace
