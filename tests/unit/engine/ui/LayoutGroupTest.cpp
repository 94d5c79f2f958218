/*
 * Checks where row, column and grid groups place their children. MakeGroup has to run before
 * Child, since it sets the group that Child uses as parent. Children are given a size but no
 * position; a layout pass, run by ForceUpdateCanvases or a host step, places them, and InGroup
 * reads the result back.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

namespace {

struct LayoutGroupTest : test::UiScene {
    GameObject* group = nullptr;

    template <class G>
    G* MakeGroup(Vector2 size) {
        group = Box("group", nullptr, {0, 0}, size);  // centred: its rect is -w/2..w/2 locally
        return group->AddComponent<G>();
    }
    RectTransform* Child(const char* name, Vector2 size) {
        GameObject* go = CreateUIObject(name, &group->transform());
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    /// The child's rect in the group's local units: (left, top) corner and size.
    static Rect InGroup(const RectTransform* rt) {
        // The local rect is relative to the child's pivot, so adding the position gives its edges.
        // A centred 100x50 child at (-230, 70) has its left edge at -230 - 50 = -280 and its top
        // at 70 + 25 = 95. Note that y is the top edge here, not the bottom.
        const Vector3 p = rt->transform().localPosition();
        const Rect r = rt->rect();
        return {p.x + r.x, p.y + r.yMax(), r.width, r.height};
    }
};

TEST_F(LayoutGroupTest, ARowSkipsHiddenChildrenAndFollowsTheAlignment) {
    auto* row = MakeGroup<HorizontalLayoutGroup>({600, 200});
    row->spacing = 10;
    row->padding.left = 20;
    row->padding.top = 5;
    row->childAlignment = {0, 1};  // top left
    RectTransform* a = Child("a", {100, 50});
    RectTransform* b = Child("b", {120, 80});
    RectTransform* hidden = Child("hidden", {500, 50});
    hidden->gameObject().SetActive(false);
    RectTransform* c = Child("c", {100, 50});
    Canvas::ForceUpdateCanvases();
    // The group's local rect runs from x -300 to 300, y -100 to 100.
    EXPECT_EQ(InGroup(a), Rect(-280, 95, 100, 50));
    // One child and one gap further on: -280 + 100 + 10 = -170. The hidden child takes up neither
    // width nor spacing, so c follows at -170 + 120 + 10 = -40.
    EXPECT_EQ(InGroup(b), Rect(-170, 95, 120, 80));
    EXPECT_EQ(InGroup(c), Rect(-40, 95, 100, 50));

    row->childAlignment = {0.5f, 0.5f};  // the block of 340 centred in 580, shorter ones centred on the row
    Canvas::ForceUpdateCanvases();
    // Half of the spare 580 - 340 is 120. Vertically, the row of 80 is centred in 195, which
    // leaves 57.5 above it, and a is 15 lower because it is 30 shorter than b.
    EXPECT_EQ(InGroup(a), Rect(-280 + 120, 95 - 57.5f - 15, 100, 50));
    hidden->gameObject().SetActive(true);
    host.Step();
    // With the hidden child the block is 850 wide, more than the 580 available. It then starts at
    // the left padding and runs over on the right, instead of being centred with a negative
    // offset.
    EXPECT_FLOAT_EQ(InGroup(c).x, -280 + 0 + 100 + 10 + 120 + 10 + 500 + 10)
        << "shown again: it takes its place";
}

TEST_F(LayoutGroupTest, AColumnCanGrowToFitItsChildren) {
    auto* column = MakeGroup<VerticalLayoutGroup>({300, 100});
    column->spacing = 10;
    column->padding.top = column->padding.bottom = 20;
    column->fitContent = true;
    column->childAlignment = {0.5f, 1};
    for (int i = 0; i < 5; ++i) Child("item", {200, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(group->GetComponent<RectTransform>()->rect().height, 5 * 100 + 4 * 10 + 40);
    const RectTransform* last = group->transform().GetChild(4)->GetComponent<RectTransform>();
    // The group grew from 100 to 580 around its centre, so its top is now at 290. Four steps of
    // 100 + 10 below the padding bring the last child's top to -170.
    EXPECT_EQ(InGroup(last), Rect(-100, 290 - 20 - 4 * 110, 200, 100));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCells) {
    auto* grid = MakeGroup<GridLayoutGroup>({340, 400});
    grid->cellSize = {100, 100};
    grid->spacing = {10, 20};
    grid->childAlignment = {0, 1};
    for (int i = 0; i < 7; ++i) Child("cell", {30, 30});
    Canvas::ForceUpdateCanvases();
    // 340 wide fits three cells of 100 with 10 between.
    const RectTransform* fifth = group->transform().GetChild(4)->GetComponent<RectTransform>();
    // Index 4 is row 1, column 1, so it is one step of 110 to the right and one of 120 down. The
    // cell size replaces the child's own 30x30.
    EXPECT_EQ(InGroup(fifth), Rect(-170 + 110, 200 - 120, 100, 100));
    const RectTransform* seventh = group->transform().GetChild(6)->GetComponent<RectTransform>();
    EXPECT_EQ(InGroup(seventh), Rect(-170, 200 - 240, 100, 100));
    // A set column count overrides the number that would fit, so index 4 moves to row 2, column 0.
    grid->columns = 2;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(InGroup(fifth), Rect(-170, 200 - 240, 100, 100));
}

}  // namespace
