/*
 * Checks how anchors, pivot, size and offsets become rectangles on the canvas and on the screen,
 * and that the values read back agree. The canvas scales its units: with a reference of 1080x1920,
 * a 540x960 screen halves them. Screen rectangles are given by their lower left corner and size,
 * with y pointing up. Several tests change the screen size, the scaler or the safe area and read
 * again, because the layout has to follow the current values.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/SafeArea.h"

using namespace engine;

namespace {

struct RectTransformTest : test::UiScene {};

// Compares with a tolerance because scaling leaves rounding errors. A failure is reported at these
// lines, not at the caller's, so loops add a SCOPED_TRACE.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_F(RectTransformTest, AnchorsAndPivotFollowTheScreenSize) {
    // Reference 1080x1920 matched on width: 540x960 scales by 0.5 (canvas 1080x1920),
    // 1080x1620 by 1 (canvas 1080x1620, shorter).
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect small, wide;  // screen pixels at 540x960 and at 1080x1620
    };
    // For the last case, the height is the parent's 1920 less 200, or 1720 units. A pivot at a
    // quarter of the width puts the left edge at 540 - 100 = 440 units, which is 220 pixels at
    // half scale.
    const Case kCases[] = {
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {200, 100},
         {10, 895, 100, 50},
         {20, 1490, 200, 100}},
        {"centre, moved up",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 100},
         {300, 300},
         {195, 455, 150, 150},
         {390, 760, 300, 300}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 50},
         {485, 5, 50, 25},
         {970, 10, 100, 50}},
        {"bottom bar, stretched across less 100",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 50},
         {-100, 200},
         {25, 25, 490, 100},
         {50, 50, 980, 200}},
        {"top half", {0, .5f}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 480, 540, 480}, {0, 810, 1080, 810}},
        {"pivot off centre on a stretched height",
         {.5f, 0},
         {.5f, 1},
         {0.25f, 0.5f},
         {0, 0},
         {400, -200},
         {220, 50, 200, 860},
         {440, 100, 400, 1420}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Input::SetScreenSize(540, 960);
        GameObject* go = CreateUIObject(c.what, &canvasObject->transform());
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.position);
        ExpectRect(rt->ScreenRect(), c.small);
        Input::SetScreenSize(1080, 1620);
        // Read without a step after the resize, so ScreenRect has to work from the new size on
        // demand.
        ExpectRect(rt->ScreenRect(), c.wide);
        EXPECT_EQ(rt->anchoredPosition(), c.position);
        go->DestroyImmediate();
    }
}

TEST_F(RectTransformTest, ChildrenOfAStretchedParentStayInPlaceAfterAResize) {
    GameObject* bar = CreateUIObject("bar", &canvasObject->transform());
    // The second pair is the inset from the right and top edges, so the bar runs from y 1700 to
    // 1920.
    bar->GetComponent<RectTransform>()->Stretch({0, 1700}, {0, 0});  // the top 220 units
    GameObject* right = CreateUIObject("right", &bar->transform());
    auto* rt = right->GetComponent<RectTransform>();
    rt->SetAnchors({1, .5f}, {1, .5f});
    rt->SetPivot({1, .5f});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({-20, 0});
    host.Step();
    // The right edge is at 1080 - 20 = 1060 units, or 530 pixels, less 50 of width gives 480. The
    // bar's middle is at 1810 units, or 905 pixels, less 25 gives 880.
    ExpectRect(rt->ScreenRect(), {480, 880, 50, 50});
    Input::SetScreenSize(1080, 1920);
    host.Step();
    ExpectRect(rt->ScreenRect(), {960, 1760, 100, 100});
}

TEST_F(RectTransformTest, MatchWidthOrHeightBlendsTheScale) {
    Input::SetScreenSize(1080, 960);  // as wide as the reference, half as tall
    auto* scaler = canvasObject->GetComponent<CanvasScaler>();
    // The width asks for a scale of 1 and the height for 0.5. Half way between them is their
    // geometric mean, the square root of 0.5, not the average 0.75.
    const struct { float match, scale; } kCases[] = {{0.f, 1.f}, {1.f, 0.5f}, {0.5f, 0.70710678f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.match);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // The canvas is the screen measured in its own units, so a smaller scale makes it larger:
        // 1080 / 0.7071 is about 1527.
        EXPECT_NEAR(canvas->size().x, 1080.f / c.scale, 0.01f);
        EXPECT_NEAR(canvas->size().y, 960.f / c.scale, 0.01f);
    }
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsAnchoredPosition) {
    GameObject* go = Box("coin", nullptr, {100, 50}, {80, 80});
    auto* rt = go->GetComponent<RectTransform>();
    const Vector3 world = go->transform().position();
    go->transform().SetPosition(world + Vector3(10, -5, 0));  // screen pixels: 20, -10 units
    EXPECT_NEAR(rt->anchoredPosition().x, 120, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 40, 1e-3f);
    // Re-anchoring keeps the anchored position, not the old place.
    rt->SetAnchors({0, 0}, {0, 0});
    // Position (120, 40) now counts from the canvas's lower left corner. Taking off half of 80
    // gives (80, 0) in units, or (40, 0) in pixels.
    ExpectRect(rt->ScreenRect(), {40, 0, 40, 40});
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    GameObject* go = Box("card", nullptr, {0, 0}, {200, 100});
    go->transform().SetLocalScale({2, 2, 1});
    go->transform().SetLocalEulerAngles({0, 0, 90});
    Vector3 c[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    // 200x100 units, doubled, is 200x100 pixels; a quarter turn anticlockwise stands it up.
    const float xs[4] = {320, 220, 220, 320}, ys[4] = {380, 380, 580, 580};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(c[i].x, xs[i], 0.01f);
        EXPECT_NEAR(c[i].y, ys[i], 0.01f);
    }
    // This point is inside the turned card but outside the upright one, and the next point is the
    // other way round, so a test that ignored the rotation would fail both.
    EXPECT_TRUE(go->GetComponent<RectTransform>()->ContainsScreenPoint({230, 570}));
    EXPECT_FALSE(go->GetComponent<RectTransform>()->ContainsScreenPoint({330, 480}));
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
    GameObject* go = CreateUIObject("panel", &canvasObject->transform());
    auto* rt = go->GetComponent<RectTransform>();
    rt->Stretch({10, 20}, {30, 40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    // The inset from the right and top is stored negated, since offsetMax is measured from the
    // upper right anchor.
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    ExpectRect(rt->rect(), {-520, -930, 1040, 1860});
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
    // The top edge is 100 units below 1920 and the bottom 200 below that, at 1620, or 810 pixels.
    // The horizontal insets stay as they were.
    ExpectRect(rt->ScreenRect(), {5, 810, 520, 100});
    // The anchors still span the full 1080, so the size is reached by a size delta of 500 - 1080 =
    // -580.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(rt->rect().width, 500, 1e-3f);
}

TEST_F(RectTransformTest, SafeAreaFitsItsRect) {
    Canvas::SetSafeArea({0, 40, 540, 880});  // a notch on top, a bar at the bottom
    GameObject* safe = CreateUIObject("safe", &canvasObject->transform());
    safe->AddComponent<SafeArea>();
    Canvas::ForceUpdateCanvases();
    ExpectRect(safe->GetComponent<RectTransform>()->ScreenRect(), {0, 40, 540, 880});
    // An empty rect stands for the whole screen.
    Canvas::SetSafeArea({});
    Canvas::ForceUpdateCanvases();
    ExpectRect(safe->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, ACopyKeepsItsLayout) {
    GameObject* go = Box("badge", nullptr, {-200, 300}, {120, 60});
    // Given the same parent as the original, so that the anchors resolve against the same rect.
    GameObject* copy = Instantiate(*go, &canvasObject->transform());
    ExpectRect(copy->GetComponent<RectTransform>()->ScreenRect(),
               go->GetComponent<RectTransform>()->ScreenRect());
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(go->GetComponent<RectTransform>()->anchoredPosition(), Vector2(-200, 300));
}

}  // namespace
