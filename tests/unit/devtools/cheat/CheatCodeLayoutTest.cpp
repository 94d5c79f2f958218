#include <gtest/gtest.h>

#include "devtools/cheat/CheatCodeLayout.h"

namespace {

using _KorvoModules::CheatCodeLayout;

TEST(CheatCodeLayout, MeasuresFollowTheScreenWidth) {
    struct Case {
        int w, h;
        int font;
        float rowHeight, rowStep;
    };
    const Case kCases[] = {
        {1080, 1920, 40, 80.f, 96.f},   // a phone
        {540, 960, 20, 40.f, 48.f},     // the desktop window
        {1079, 1920, 39, 78.f, 93.6f},  // integer division of the width
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.w);
        const CheatCodeLayout l = CheatCodeLayout::For(c.w, c.h, CheatCodeLayout::FontSizeFor(c.w));
        EXPECT_EQ(l.fontSize, c.font);
        EXPECT_FLOAT_EQ(l.rowHeight(), c.rowHeight);
        EXPECT_FLOAT_EQ(l.rowTop(1) - l.rowTop(0), c.rowStep);
        EXPECT_FLOAT_EQ(l.rowTop(0), 0.1f * float(c.h));
    }
}

TEST(CheatCodeLayout, TheListIsAtLeastTheViewHighAndRowsHaveRoomToScroll) {
    const CheatCodeLayout l = CheatCodeLayout::For(1080, 1920, 40);
    EXPECT_FLOAT_EQ(l.contentHeight(3), 0.9f * 1920.f);  // a short list fills the view
    EXPECT_FLOAT_EQ(l.contentHeight(30), 96.f * 37.f);   // seven rows' room past the last
    EXPECT_FLOAT_EQ(l.inputsEnd(1), 540.f);
    EXPECT_FLOAT_EQ(l.inputsEnd(2), 720.f);
    EXPECT_FLOAT_EQ(l.fieldWidth(540.f, 0.f, 1), 270.f);    // at most a quarter of the width
    EXPECT_FLOAT_EQ(l.fieldWidth(720.f, 120.f, 3), 200.f);  // shared by the inputs
}

}  // namespace
