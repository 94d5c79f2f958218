/*
 * Checks a button through its scene: simulated presses go through the UI test host, and the
 * resulting tint is read back from the button's image. Further tests copy a button to see which
 * click listeners travel with it, and size an image from its sprite. Pointer changes show only
 * after the host has stepped a frame, whereas SetInteractable and Click act at once.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteMeta.h"

using namespace engine;

namespace {

struct ButtonTest : test::UiScene {
    Button* button = nullptr;
    Image* image = nullptr;

    ButtonTest() {
        GameObject* go = Panel("button", nullptr, {0, 0}, {300, 120});
        image = go->GetComponent<Image>();
        button = go->AddComponent<Button>();
        // Without a fade, a tint reaches its full value in one step and can be compared exactly.
        button->colors.fadeDuration = 0;
    }
};

/// Counts clicks; its method is bound in a template the way a scene builder wires buttons.
struct Counter : Behaviour {
    int clicks = 0;
    void Count() { ++clicks; }
};

TEST_F(ButtonTest, PressedAndDisabledLooks) {
    const Vector2 p = Centre(&button->gameObject());
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Press(p);
    host.Step();
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    Release(p);
    host.Step();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(image->tint(), button->colors.disabledColor) << "at once, without a frame";
    EXPECT_EQ(image->drawColor().a, button->colors.disabledColor.a);

    // With a fade the tint moves over real time.
    button->SetInteractable(true);
    button->colors.fadeDuration = 0.1f;
    Press(p);
    host.Step(3);  // 0.05 s of 0.1
    const Color mid = image->tint();
    EXPECT_LT(mid.r, button->colors.normalColor.r);
    EXPECT_GT(mid.r, button->colors.pressedColor.r);
    // Nine frames since the press come to 0.15 s, past the 0.1 s fade, so the tint must have
    // settled.
    host.Step(6);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
}

TEST_F(ButtonTest, CopiesKeepBoundListenersPointedAtTheCopy) {
    auto* counter = button->gameObject().AddComponent<Counter>();
    // A component and a method can be matched to the same component on a copy. The lambda below
    // captures this test's variables and gives nothing to re-point, so it is not copied.
    button->onClick.AddListener(counter, &Counter::Count);
    int lambdaCalls = 0;
    button->onClick.AddListener([&] { ++lambdaCalls; });

    GameObject* copy = Instantiate(button->gameObject(), &canvasObject->transform());
    auto* copyButton = copy->GetComponent<Button>();
    auto* copyCounter = copy->GetComponent<Counter>();
    EXPECT_EQ(copyButton->onClick.listenerCount(), 1) << "functions added at run time stay with the source";
    copyButton->Click();
    EXPECT_EQ(copyCounter->clicks, 1) << "the bound method calls the copy's own component";
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(lambdaCalls, 0);
    button->Click();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(lambdaCalls, 1);
    // A bound target that is gone is skipped.
    Destroy(copyCounter);
    // Destroy takes effect at the end of the frame, so the click has to wait for one.
    host.Step();
    copyButton->Click();
    // Still 1: with its own target gone, the copy does not fall back to the source's counter.
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonTest, NativeSizeIsTheSpritesBody) {
    SpriteDesc d;
    d.width = 180;
    d.height = 90;
    d.shadowBlur = 10;
    d.shadowOffset = {0, -4};
    image->sprite = SpriteLibrary::Get(d);
    const SpriteMeta meta = GetSpriteMeta(image->sprite.get());
    // Makes sure the shadow did add space around the body; without padding the size check below
    // would prove nothing.
    ASSERT_GT(meta.padding.y, 0.f);
    // Stretched anchors would make sizeDelta relative to the parent, so SetNativeSize has to
    // collapse them for the size to be absolute.
    image->rectTransform().SetAnchors({0, 0}, {1, 1});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(180, 90)) << "the shadow is not part of the size";
    EXPECT_EQ(image->rectTransform().anchorMax(), image->rectTransform().anchorMin());
    image->sprite->pixelsPerUnit = 200;  // a high-resolution picture counts half
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(90, 45));
}

}  // namespace
