// The gallery under real GL (SDL's offscreen driver), checked by pixel statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "Gallery.h"
#include "GalleryHost.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICameraView.h"
#include "engine/ui/UIRenderer.h"
#include "visual/PixelStats.h"

using namespace engine;

namespace {

struct GalleryScreenshotTest : ::testing::Test {
    gallery::GalleryHost host;
    gallery::Gallery g;
    TexturePtr shot;

    void Start(bool devGui) {
        gallery::HostOptions o;
        o.hidden = true;
        o.virtualClock = true;
        o.videoDriver = "offscreen";
        std::string error;
        ASSERT_TRUE(host.Start(o, &error)) << error;
        gallery::Options go;
        go.devGui = devGui;
        g = gallery::Build(go);
    }
    void Shoot(const std::string& name) {
        host.Frames(3);
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/" + name;
        std::string error;
        ASSERT_TRUE(host.Screenshot(path, &error)) << error;
        shot = Texture::Load(path, &error);
        ASSERT_TRUE(shot) << error;
        ASSERT_EQ(shot->width(), 540);
        ASSERT_EQ(shot->height(), 960);
    }
    static Rect ScreenRectOf(const Component* c) {
        return c->gameObject().GetComponent<RectTransform>()->ScreenRect();
    }
    static Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    Vector3 Mean(const Rect& r) const {
        return test::MeanRgb(*shot, int(r.x), int(r.y), int(r.xMax()), int(r.yMax()));
    }
    Vector3 Around(Vector2 p, int half = 3) const {
        return test::MeanRgb(*shot, int(p.x) - half, int(p.y) - half, int(p.x) + half + 1,
                             int(p.y) + half + 1);
    }
    void Tap(Vector2 p) {
        Input::InjectPointer(PointerPhase::Down, p);
        Input::InjectPointer(PointerPhase::Up, p);
        host.Frames(2);
    }
};

float Saturation(const Vector3& c) {
    return std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z});
}

TEST_F(GalleryScreenshotTest, EveryWidgetShowsItsColours) {
    Start(false);
    Shoot("visual_ui_gallery.png");
    EXPECT_GT(test::LumaSpread(*shot), 20.f) << "close to blank";

    // A sky gradient behind everything: deeper blue at the top than at the bottom.
    const Vector3 top = test::MeanRgb(*shot, 2, 944, 8, 958), bottom = test::MeanRgb(*shot, 2, 2, 8, 16);
    EXPECT_GT(top.z, top.x + 80) << "blue sky at the top";
    EXPECT_GT(bottom.x, top.x + 60) << "lighter towards the bottom";
    // White cards cover much of the screen.
    EXPECT_GT(test::CountNear(*shot, Color::White(), 4.f), 540 * 960 / 4);

    // The green Play button with its white label; the locked one grey.
    const Rect play = ScreenRectOf(g.play);
    const Vector3 face = Around({play.x + 16, play.y + play.height * 0.6f});
    EXPECT_GT(face.y, face.x + 50) << "green";
    EXPECT_GT(face.y, face.z + 40);
    int labelPixels = 0;
    for (int y = int(play.y); y < int(play.yMax()); ++y)
        for (int x = int(play.x); x < int(play.xMax()); ++x) {
            const Color c = shot->GetPixel(x, y);
            labelPixels += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f ? 1 : 0;
        }
    EXPECT_GT(labelPixels, 80) << "the label's white letters";
    const Rect locked = ScreenRectOf(g.locked);
    EXPECT_LT(Saturation(Around({locked.x + 16, locked.y + locked.height * 0.6f})), 40.f);

    // The slider's green fill reaches 70 % of its track; past it the pale track shows.
    const Rect bar = ScreenRectOf(g.volume);
    const Vector3 filled = Around({bar.x + bar.width * 0.3f, bar.y + bar.height / 2}, 2);
    const Vector3 empty = Around({bar.x + bar.width * 0.9f, bar.y + bar.height / 2}, 2);
    EXPECT_GT(filled.y, filled.x + 50);
    EXPECT_LT(Saturation(empty), 30.f);
    // The clock timer: 60 % clockwise from the top fills the right side, not the upper left.
    const Rect ring = ScreenRectOf(g.timer);
    const Vector2 c = Centre(ring);
    const float r = ring.width * 0.42f;
    const Vector3 right = Around({c.x + r, c.y}, 1), upperLeft = Around({c.x - r * 0.7f, c.y + r * 0.7f}, 1);
    EXPECT_GT(right.x, right.y + 60) << "pink";
    EXPECT_LT(Saturation(upperLeft), 30.f);

    // The scroll view clips its tiles at its edge: beyond it the card is white again.
    const Rect view = ScreenRectOf(g.shop);
    // The mask reaches 8 pixels past the view (room for soft shadows); the card ends 20 past it.
    const Vector3 beyond = test::MeanRgb(*shot, int(view.xMax()) + 11, int(view.y + 20),
                                         int(view.xMax()) + 15, int(view.yMax() - 20));
    EXPECT_GT(beyond.x, 245.f);
    EXPECT_GT(beyond.z, 245.f);
    const Vector3 inside = Around({view.xMax() - 40, view.y + view.height / 2 + 6}, 3);
    EXPECT_GT(Saturation(inside), 40.f) << "a ball shows just inside the edge";

    // The 3D display balls, drawn by their own cameras inside the buttons.
    const Vector3 red = Around(Centre(ScreenRectOf(g.ballViews[0])), 4);
    const Vector3 yellow = Around(Centre(ScreenRectOf(g.ballViews[1])), 4);
    const Vector3 teal = Around(Centre(ScreenRectOf(g.ballViews[2])), 4);
    EXPECT_GT(red.x, red.y + 60);
    EXPECT_GT(yellow.x, yellow.z + 80);
    EXPECT_GT(yellow.y, yellow.z + 60);
    EXPECT_GT(teal.z, teal.x + 60);

    // Few draws for the whole screen: one atlas; breaks only at the scroll view's clip and
    // around the three 3D views.
    const UIDrawList& list = UIRenderer::lastFrame();
    int cameras = 0;
    for (const UIBatch& b : list.batches()) cameras += b.kind == UIBatch::Kind::Camera ? 1 : 0;
    EXPECT_EQ(cameras, 3);
    EXPECT_LE(list.batches().size(), 10u);
    std::cout << "gallery: " << list.batches().size() << " batches, " << list.triangleCount()
              << " triangles\n";
}

TEST_F(GalleryScreenshotTest, ItAnswersThePlayer) {
    Start(false);
    host.Frames(2);
    Tap(Centre(ScreenRectOf(g.play)));
    EXPECT_EQ(g.status->text, "Play tapped");
    const Rect bar = ScreenRectOf(g.volume);
    Tap({bar.x + bar.width * 0.2f, bar.y + bar.height / 2});
    EXPECT_NEAR(g.volume->value(), 0.2f, 0.05f);
    Tap(Centre(ScreenRectOf(g.name)));
    Input::InjectText("Ada");
    host.Frames(1);
    Input::InjectKey("return", true);
    host.Frames(1);
    EXPECT_EQ(g.status->text, "Hello, Ada");
    Shoot("visual_ui_gallery_used.png");
    const Vector3 past = Around({bar.x + bar.width * 0.5f, bar.y + bar.height / 2}, 2);
    EXPECT_LT(Saturation(past), 30.f) << "the fill went back to 20 %";
}

TEST_F(GalleryScreenshotTest, TheDeveloperGuiDrawsOverEverything) {
    Start(true);
    Shoot("visual_ui_gallery_devgui.png");
    // The log window sits over the middle of the screen, darker than the white cards there.
    const Vector3 middle = test::MeanRgb(*shot, 60, 420, 480, 620);
    EXPECT_LT((middle.x + middle.y + middle.z) / 3.f, 120.f);
    // The light gallery still shows outside it.
    const Vector3 below = test::MeanRgb(*shot, 60, 60, 480, 150);
    EXPECT_GT((below.x + below.y + below.z) / 3.f, 180.f);
}

}  // namespace
