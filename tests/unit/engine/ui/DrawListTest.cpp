/*
 * Builds draw lists from small UI scenes and inspects the geometry and batches directly: how
 * widgets merge, what splits them, what is left out, and where the vertices land.
 * UIRenderer::Build refills the same list on every call, so a test can change an image and build
 * again. The canvas runs at half scale, so 400 units cover 200 screen pixels, and the expected
 * numbers switch between the two. The last test goes through a whole rendered frame on the null
 * backend and counts the draw calls instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteMeta.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICameraView.h"
#include "engine/ui/UIRenderer.h"

using namespace engine;

namespace {

struct DrawListTest : test::UiScene {
    UIDrawList list;

    // The atlas is shared by the whole process. Emptying it keeps sprites and glyphs of earlier
    // tests from deciding which page the next ones land on.
    DrawListTest() { UIAtlas::Shared().Reset(); }

    SpritePtr ButtonSprite() {
        SpriteDesc d;
        d.width = d.height = 96;
        d.radius = 32;
        d.fill = {1.f, 0.7f, 0.2f};
        d.shadowBlur = 10;
        return SpriteLibrary::Get(d);
    }
    Text* Label(const char* text, Transform* parent) {
        GameObject* go = CreateUIObject("label", parent);
        go->GetComponent<RectTransform>()->Stretch();
        auto* t = go->AddComponent<Text>();
        t->text = text;
        t->fontSize = 60;
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
    // A quad is two triangles, so six indices.
    size_t QuadsOf(const UIDrawList& l) const { return l.indices().size() / 6; }
};

TEST_F(DrawListTest, AScreenOfWidgetsIsOneBatchFromTheAtlas) {
    GameObject* bg = Panel("background", nullptr, {0, 0}, {1080, 1920});
    bg->GetComponent<Image>()->color = {0.5f, 0.8f, 1.f};
    GameObject* button = Panel("button", nullptr, {0, 0}, {500, 180});
    auto* img = button->GetComponent<Image>();
    img->sprite = ButtonSprite();
    img->type = Image::Type::Sliced;
    Label("Play", &button->transform());

    const UIRenderer::Stats stats = UIRenderer::Build(list);
    EXPECT_EQ(stats.graphics, 3);
    ASSERT_EQ(list.batches().size(), 1u);
    // The plain background, the sprite and the letters all come from one page; a second texture
    // would have forced a new batch.
    EXPECT_EQ(list.batches()[0].texture, UIAtlas::Shared().page(0));
    EXPECT_FALSE(list.batches()[0].clipped);
    // Background 1 quad, sliced button 9, four letters.
    EXPECT_EQ(QuadsOf(list), 1u + 9u + 4u);
    EXPECT_EQ(list.vertices().size(), 4u * 14u);
}

TEST_F(DrawListTest, MasksAndCamerasSplitTheBatches) {
    GameObject* view = Panel("view", nullptr, {0, 0}, {400, 400});
    view->AddComponent<RectMask>();
    Panel("item", &view->transform(), {0, 0}, {200, 200});
    Panel("after", nullptr, {0, 600}, {100, 100});
    GameObject* cameraObject = GameObject::Create("DisplayCamera");
    auto* cam = cameraObject->AddComponent<Camera>();
    cam->SetEnabled(false);
    GameObject* hole = Box("3d", nullptr, {0, -600}, {300, 300});
    hole->AddComponent<UICameraView>()->camera = cam;
    Panel("over 3d", nullptr, {0, -600}, {50, 50});

    UIRenderer::Build(list);
    const auto& b = list.batches();
    // In drawing order: the view, its masked item, the widget after it, the camera view, and the
    // widget over that. Fatal, because the checks below index all five.
    ASSERT_EQ(b.size(), 5u);
    EXPECT_FALSE(b[0].clipped);                  // the view's own image
    EXPECT_TRUE(b[1].clipped);                   // the item, inside the mask
    EXPECT_NEAR(b[1].clip.width, 200.f, 0.01f);  // 400 units = 200 pixels
    EXPECT_FALSE(b[2].clipped);                  // "after", out of the mask again
    // The 3D view sits between the widgets before and after it.
    ASSERT_EQ(b[3].kind, UIBatch::Kind::Camera);
    EXPECT_EQ(b[3].camera, cam);
    EXPECT_NEAR(b[3].viewport.width, 150.f, 0.01f);
    // The camera takes a fraction of the screen: 300 units are 150 pixels out of a width of 540.
    EXPECT_NEAR(cam->rect.width, 150.f / 540.f, 1e-5f) << "the camera's viewport follows the rect";
    EXPECT_EQ(b[4].kind, UIBatch::Kind::Triangles);
    // The camera batch adds no indices of its own, so the next batch begins at the same place.
    EXPECT_EQ(b[4].firstIndex, b[3].firstIndex);
}

TEST_F(DrawListTest, HiddenFadedAndOffScreenGraphicsAreLeftOut) {
    Panel("visible", nullptr, {0, 0}, {100, 100});
    Panel("off screen", nullptr, {3000, 0}, {100, 100});
    GameObject* faded = Panel("faded", nullptr, {0, 0}, {100, 100});
    faded->AddComponent<CanvasGroup>()->alpha = 0.f;
    GameObject* half = Panel("half", nullptr, {0, 200}, {100, 100});
    half->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Panel("inactive", nullptr, {0, 0}, {100, 100})->SetActive(false);
    const UIRenderer::Stats stats = UIRenderer::Build(list);
    EXPECT_EQ(stats.graphics, 2);
    // The faded and the off-screen panel. The inactive one is in neither count, as it is not
    // considered at all.
    EXPECT_EQ(stats.culled, 2);
    ASSERT_EQ(list.vertices().size(), 8u);
    // Four vertices per panel, so index 4 is the first corner of "half", the second one drawn; its
    // group's alpha ends up in the vertex colour.
    EXPECT_FLOAT_EQ(list.vertices()[4].color.a, 0.5f);
}

TEST_F(DrawListTest, FillMethodsCutTheQuad) {
    GameObject* go = Panel("fill", nullptr, {0, 0}, {400, 200});
    auto* img = go->GetComponent<Image>();
    img->type = Image::Type::Filled;
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        float amount;
        size_t triangles;
        Rect bounds;  // screen pixels covered
    };
    // The rect is 200x100 pixels at (170, 430).
    const Case kCases[] = {
        {"half from the left",
         Image::FillMethod::Horizontal,
         Image::ORIGIN_LEFT,
         0.5f,
         2,
         {170, 430, 100, 100}},
        {"quarter from the right",
         Image::FillMethod::Horizontal,
         Image::ORIGIN_RIGHT,
         0.25f,
         2,
         {320, 430, 50, 100}},
        {"a fifth from the top",
         Image::FillMethod::Vertical,
         Image::ORIGIN_TOP,
         0.2f,
         2,
         {170, 510, 200, 20}},
        {"clock, a quarter from the bottom",
         Image::FillMethod::Radial360,
         Image::ORIGIN360_BOTTOM,
         0.25f,
         2,
         {170, 430, 100, 50}},
        // 216 degrees clockwise from the bottom end at 54 degrees: x = 0.5 + tan(36)/2 of the width.
        {"clock, 60 percent",
         Image::FillMethod::Radial360,
         Image::ORIGIN360_BOTTOM,
         0.6f,
         3,
         {170, 430, 172.654f, 100}},
        {"full", Image::FillMethod::Radial360, Image::ORIGIN360_TOP, 1.f, 2, {170, 430, 200, 100}},
        {"empty", Image::FillMethod::Horizontal, Image::ORIGIN_LEFT, 0.f, 0, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        UIRenderer::Build(list);
        EXPECT_EQ(list.triangleCount(), c.triangles);
        // An empty fill has no vertices, so there are no bounds to compare.
        if (c.triangles == 0) continue;
        // Starts inside out, so the first vertex sets both corners.
        Vector2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : list.vertices())
            lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        EXPECT_NEAR(lo.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(lo.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(hi.x - lo.x, c.bounds.width, 0.01f);
        EXPECT_NEAR(hi.y - lo.y, c.bounds.height, 0.01f);
    }
}

TEST_F(DrawListTest, SlicedCornersKeepTheirSizeAndShadowsSpillOut) {
    GameObject* go = Panel("button", nullptr, {0, 0}, {600, 200});
    auto* img = go->GetComponent<Image>();
    img->sprite = ButtonSprite();
    img->type = Image::Type::Sliced;
    UIRenderer::Build(list);
    // The rect covers the body alone, while the vertices include the shadow around it; the
    // comparisons below rely on that difference.
    const Rect body = go->GetComponent<RectTransform>()->ScreenRect();
    Vector2 lo(1e9f), hi(-1e9f);
    for (const UiVertex& v : list.vertices()) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_LT(lo.y, body.y) << "the shadow reaches below the body";
    EXPECT_LT(lo.x, body.x);
    EXPECT_GT(hi.x, body.xMax());
    // The first quad is the lower-left corner: as big in pixels as its border in texels / 2.
    const auto& v = list.vertices();
    const SpriteMeta meta = GetSpriteMeta(img->sprite.get());
    // Vertices 0 and 2 are opposite corners of the quad, so their x distance is its width.
    // Stretching the button to 600 units must not change it.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, meta.border.x / 2.f, 0.01f);
    // Only the body takes the pointer.
    EXPECT_EQ(EventSystem::Raycast({body.x - 2, body.y + body.height / 2}), nullptr);
    // Two pixels to the left there was only shadow and the ray hit nothing; two pixels inside the
    // edge it finds the button.
    EXPECT_EQ(EventSystem::Raycast({body.x + 2, body.y + body.height / 2}), go);
}

TEST_F(DrawListTest, GlyphsLandOnWholePixels) {
    GameObject* box = Box("box", nullptr, {0.3f, 0.7f}, {700, 200});  // off the pixel grid
    Text* t = Label("Level 12", &box->transform());
    UIRenderer::Build(list);
    // Eight characters but seven quads: the space draws nothing.
    ASSERT_EQ(QuadsOf(list), 7u);
    for (const UiVertex& v : list.vertices()) {
        // The box is shifted by 0.15 and 0.35 pixels, so whole positions can only come from
        // snapping the glyphs.
        EXPECT_NEAR(v.position.x, std::round(v.position.x), 1e-3f);
        EXPECT_NEAR(v.position.y, std::round(v.position.y), 1e-3f);
    }
    // Crisp at the canvas scale: glyphs are drawn at 60 units = 30 pixels.
    EXPECT_EQ(t->appliedFontSize(), 60);
}

TEST_F(DrawListTest, TheOverlayDrawsOneCallPerBatchOnTheNullBackend) {
    // The null backend lets a frame run without a graphics device. Shutdown at the end undoes
    // this, since the renderer's state outlives the test.
    ASSERT_TRUE(Renderer::Init(Backend::Null, {}));
    UIRenderer::Install();
    Panel("a", nullptr, {0, 0}, {100, 100});
    GameObject* view = Panel("view", nullptr, {0, 300}, {400, 400});
    view->AddComponent<RectMask>();
    Panel("b", &view->transform(), {0, 0}, {100, 100});
    Renderer::RenderFrame();
    // "a" and the view's own image share the first batch; the clipped "b" needs a second one, and
    // each batch costs one call.
    EXPECT_EQ(Renderer::lastFrame().overlayDrawCalls, 2);
    EXPECT_EQ(UIRenderer::lastFrame().batches().size(), 2u);
    Renderer::Shutdown();
}

}  // namespace
