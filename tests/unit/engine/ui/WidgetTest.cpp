/*
 * Drives a slider, a scroll view and a text field on the shared test canvas, partly through their
 * setters and partly through injected pointer, key and text input. Each fixture builds its
 * widget's object tree in the constructor and hands the widget the parts it moves or writes to.
 * Injected input is followed by a host step, because polling and the event system run as phases of
 * the frame loop. Listeners append to vectors in the fixtures, so a test can check what was
 * announced as well as the final state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct SliderTest : test::UiScene {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    // Values passed to onValueChanged, in order, since the start of the test.
    std::vector<float> heard;

    SliderTest() {
        GameObject* go = Panel("slider", nullptr, {0, 0}, {800, 60});
        slider = go->AddComponent<Slider>();
        GameObject* area = CreateUIObject("Fill Area", &go->transform());
        // The area covers the whole slider, so the fill's anchors, which are fractions of the
        // area, are fractions of the slider as well.
        area->GetComponent<RectTransform>()->Stretch();
        GameObject* f = CreateUIObject("Fill", &area->transform());
        f->AddComponent<Image>();
        fill = f->GetComponent<RectTransform>();
        // Without a size delta the fill's size comes from its anchors alone: an anchorMax.x of 0.3
        // makes it 30 % of the area wide.
        fill->SetSizeDelta({0, 0});
        GameObject* h = Panel("Handle", &go->transform(), {0, 0}, {60, 60});
        handle = h->GetComponent<RectTransform>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
    struct Case {
        float min, max;
        bool whole;
        float set, expect;
    };
    const Case kCases[] = {
        {0, 1, false, 0.25f, 0.25f},                               // inside
        {0, 1, false, 3.f, 1.f},                                   // above the range
        {0, 1, false, -2.f, 0.f},                                  // below
        {0, 5, true, 2.4f, 2.f},                                   // whole numbers round
        {0, 5, true, 2.6f, 3.f},     {10, 20, false, 15.f, 15.f},  // a range away from zero
        {5, 1, false, 3.f, 3.f},  // a reversed range still clamps between its ends
        {5, 1, false, 9.f, 5.f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        // The minimum first drops to 100 below both ends, so that setting the maximum cannot cross
        // a minimum left by the previous case. For the range 5..1 the steps are minimum -99,
        // maximum 1, then minimum 5, which leaves the range reversed.
        slider->SetMinValue(std::min(c.min, c.max) - 100);
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expect);
        // Rounding goes off again so that it does not touch the value while the next case moves
        // the range.
        slider->SetWholeNumbers(false);
    }
}

TEST_F(SliderTest, TheFillFollowsTheValueAndListenersHearChangesOnly) {
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.3f);
    const Rect r = fill->ScreenRect();
    EXPECT_NEAR(r.width, 800 * 0.3f / 2, 0.01f);  // canvas units to pixels: half
    // Setting the same value again is no change, and the silent setter moves the value without a
    // call, so the list still holds the single 0.3.
    slider->SetValue(0.3f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, std::vector<float>{0.3f});

    // A narrowed range clamps the value and says so.
    slider->SetMaxValue(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);
    EXPECT_EQ(heard.back(), 0.4f);

    // A filled image shows the value as its fill amount instead.
    Image* img = fill->GetComponent<Image>();
    img->type = Image::Type::Filled;
    // With the range back at 0..1 the value and its normalized form are the same number, so 0.8 is
    // also the expected fill amount.
    slider->SetMaxValue(1.f);
    slider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.8f);

    // Direction and image type are plain fields; the SetValue that follows lays the fill out by
    // both. Measured from the right end, 0.25 covers the anchors from 0.75 to 1.
    slider->direction = Slider::Direction::RightToLeft;
    img->type = Image::Type::Simple;
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    const Rect r = slider->GetComponent<RectTransform>()->ScreenRect();
    const float y = r.y + r.height / 2;
    // The slider is 800 units or 400 pixels wide and centred on a 540 pixel screen, so it runs
    // from x 70 to 470. A press at x 170 is a quarter of the way along.
    Press({r.x + r.width * 0.25f, y});
    host.Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
    Move({r.x + r.width * 0.75f, y});
    host.Step();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    // This is x 570, past the slider and even past the screen edge. The drag goes on outside the
    // widget, and the value stops at its maximum.
    Move({r.xMax() + 100, y});
    Release({r.xMax() + 100, y});
    host.Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    slider->SetInteractable(false);
    // A tap at the left end would bring the value close to 0, so a value still at 1 shows that the
    // press was ignored.
    Tap({r.x + 1, y});
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

struct ScrollTest : test::UiScene {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    ScrollTest() {
        // A 600x800 view with a 600x3000 column whose top starts at the view's top.
        GameObject* view = Panel("view", nullptr, {0, 0}, {600, 800});
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = CreateUIObject("content", &view->transform());
        content = c->GetComponent<RectTransform>();
        // The content is anchored to the view's top edge across its full width and hangs from its
        // own top. An anchored y of 0 therefore means scrolled to the top, and a positive y means
        // the content has moved up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // With anchors at both sides, a width delta of 0 takes the view's width; the height is the
        // full 3000 because both anchors share one y.
        content->SetSizeDelta({0, 3000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        host.Step();
    }
    /// Drags by `pixels` upwards over `frames` frames, then lets go.
    void Fling(float pixels, int frames) {
        // The press gets a frame of its own, and the distance is then spread evenly, so the frame
        // count sets the finger's speed. Fling(200, 6) moves about 33 pixels a frame.
        Vector2 p = Centre(&scroll->gameObject());
        Press(p);
        host.Step();
        for (int i = 0; i < frames; ++i) {
            p.y += pixels / float(frames);
            Move(p);
            host.Step();
        }
        Release(p);
        host.Step();
    }
};

TEST_F(ScrollTest, AFlingCoastsAndSlowsDown) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);  // at the top
    Fling(200, 6);                                                  // 200 px = 400 units in 0.1 s
    const float v0 = scroll->velocity().y;
    // 400 units in 0.1 s is a drag at about 4000 units a second; the bound is loose, so the way
    // the velocity is smoothed can change.
    EXPECT_GT(v0, 1000.f);
    const float y0 = content->anchoredPosition().y;
    // Half a second of coasting: the speed must have dropped below half but not to zero.
    host.Step(30);
    const float v1 = scroll->velocity().y;
    EXPECT_GT(v1, 0.f);
    EXPECT_LT(v1, v0 * 0.5f);
    EXPECT_GT(content->anchoredPosition().y, y0) << "still coasting up";
    host.Step(600);
    // The comparison is exact, so a tiny leftover speed would fail it.
    EXPECT_EQ(scroll->velocity().y, 0.f) << "comes to rest";
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.f);
    // A set velocity coasts the same way (snapping carousels use this).
    scroll->SetVelocity({0, -500});
    const float y1 = content->anchoredPosition().y;
    host.Step();
    EXPECT_LT(content->anchoredPosition().y, y1);
}

TEST_F(ScrollTest, PastTheEndTheContentIsPulledBack) {
    // Dragging down at the top pulls the content past its end, by less than the finger moved.
    Vector2 p = Centre(&scroll->gameObject());
    Press(p);
    host.Step();
    for (int i = 0; i < 10; ++i) {
        // Ten moves of 20 pixels make 200 pixels, or 400 canvas units, of finger travel.
        p.y -= 20;
        Move(p);
        host.Step();
    }
    const float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, -50.f);
    EXPECT_GT(stretched, -400.f) << "rubber band: less than the 400 units dragged";
    Release(p);
    host.Step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1.f) << "back at the top within a second";
    EXPECT_EQ(scroll->velocity().y, 0.f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Ten frames at this speed would carry free content about 500 units down. It already rests at
    // the top, so clamped content must not move.
    scroll->SetVelocity({0, -3000});
    host.Step(10);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f) << "clamped content never passes the end";
}

TEST_F(ScrollTest, NormalizedPositionRoundTrips) {
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 v) { heard.push_back(v); });
    scroll->SetVerticalNormalizedPosition(0.f);
    // Position 0 is the bottom and 1 the top. The part that does not fit is 3000 - 800 = 2200
    // units, so 0 puts the content 2200 up and 0.5 puts it 1100 up.
    EXPECT_NEAR(content->anchoredPosition().y, 2200.f, 0.1f);  // the bottom of 3000 in a view of 800
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    // Listeners are checked after a frame, which leaves the scroll view free to announce the move
    // during the frame instead of inside the setter.
    host.Step();
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-4f);
}

struct InputFieldTest : test::UiScene {
    InputField* field = nullptr;
    Text* text = nullptr;
    GameObject* placeholder = nullptr;
    // Texts passed to onEndEdit, in order. The destructor below resets the scenes in its body
    // because members of this class are destroyed before the base class is torn down; an edit
    // ended that late would write to a vector that is gone.
    std::vector<std::string> ended;

    InputFieldTest() {
        GameObject* go = Panel("field", nullptr, {0, 0}, {600, 100});
        field = go->AddComponent<InputField>();
        GameObject* t = CreateUIObject("Text", &go->transform());
        t->GetComponent<RectTransform>()->Stretch({10, 0}, {10, 0});
        text = t->AddComponent<Text>();
        placeholder = CreateUIObject("Placeholder", &go->transform());
        field->textComponent = text;
        field->placeholder = placeholder->AddComponent<Text>();
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // The field ends its edit when the scene goes; `ended` must still be there to hear it.
    ~InputFieldTest() override { SceneManager::ResetAll(); }
    void Type(const std::string& s) {
        Input::InjectText(s);
        host.Step();
    }
    void Key(const char* key) {
        // Down and up go into the same frame, so no key stays held during later steps.
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        host.Step();
    }
};

TEST_F(InputFieldTest, TypingAndBackspaceWorkOnWholeCodePoints) {
    Tap(Centre(&field->gameObject()));
    ASSERT_TRUE(field->isFocused());
    Type("Gr\xC3\xBC\xC3\x9F");  // "Grüß": two 2-byte letters
    EXPECT_EQ(field->text(), "Gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(text->text, field->text());
    EXPECT_FALSE(placeholder->activeSelf());
    Key("backspace");
    EXPECT_EQ(field->text(), "Gr\xC3\xBC");
    Type("\xE6\x97\xA5\xF0\x9F\x8E\x88");  // a 3-byte and a 4-byte code point
    // Two presses remove two code points, 4 and 3 bytes long, and bring back the text from before.
    Key("backspace");
    Key("backspace");
    EXPECT_EQ(field->text(), "Gr\xC3\xBC");
    // The caret stands after the last letter. Two steps left cross the two-byte letter and the r,
    // so the "a" lands right behind the G.
    Key("left");
    Key("left");
    Type("a");
    EXPECT_EQ(field->text(),
              "Ga"
              "r\xC3\xBC");
    // The caret is now behind the "a", so delete takes the r in front of it.
    Key("delete");
    EXPECT_EQ(field->text(), "Ga\xC3\xBC");
    Key("end");
    Type("\xFF\xFE!\n");  // malformed bytes and a line break are dropped
    EXPECT_EQ(field->text(), "Ga\xC3\xBC!");
}

TEST_F(InputFieldTest, EndingTheEdit) {
    field->SetText("name");
    Tap(Centre(&field->gameObject()));
    // The tap leaves the caret at the end of the text, which is why typing one letter gives
    // "names".
    Type("s");
    Key("return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"names"});

    Tap(Centre(&field->gameObject()));
    Type("xyz");
    Key("escape");
    EXPECT_EQ(field->text(), "names") << "escape restores the text from before";
    Tap(Centre(&field->gameObject()));
    Type("!");
    // The field covers x 120 to 420 and y 455 to 505 in pixels, so this corner is well outside it.
    Tap({5, 5});  // pressing elsewhere
    EXPECT_FALSE(field->isFocused());
    // Looking at the last entry alone leaves open whether the escape before it was announced too.
    EXPECT_EQ(ended.back(), "names!");
    Type("?");
    EXPECT_EQ(field->text(), "names!") << "not focused: typing goes nowhere";
}

TEST_F(InputFieldTest, LimitsAndContentTypes) {
    struct Case {
        InputField::ContentType type;
        // Zero means no limit, as the five letters of "-1234" show. A limit counts code points,
        // not bytes: 3 lets three two-byte letters through, which is 6 bytes.
        int limit;
        const char* typed;
        const char* expect;
    };
    const Case kCases[] = {
        {InputField::ContentType::Standard, 4, "abcdef", "abcd"},
        {InputField::ContentType::Standard, 3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        {InputField::ContentType::Alphanumeric, 0, "a b_9\xC3\xA9", "ab9"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        // The field is emptied before the rules change, so no text from the previous case counts
        // towards the new limit.
        field->SetText("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.expect);
        // The edit ends before the text is set from code, so the second check does not depend on
        // focus or on the caret.
        field->DeactivateInputField();
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expect) << "set from code: same rules";
    }
}

TEST_F(InputFieldTest, LongTextScrollsUnderTheCaretOnOneLine) {
    Tap(Centre(&field->gameObject()));
    Type("The quick brown fox jumps over the lazy dog, twice over");
    host.Step();
    const Rect box = field->GetComponent<RectTransform>()->ScreenRect();
    const Transform* caret = text->transform().Find("Caret");
    ASSERT_NE(caret, nullptr);
    const Rect c = caret->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(text->scrollOffset, 0.f);
    // The caret is held against the field's own box, not the text's: however long the text, the
    // caret has to stay visible inside the field.
    EXPECT_LE(c.xMax(), box.xMax());
    EXPECT_GE(c.x, box.x);
    EXPECT_EQ(text->layout().baselines.size(), 1u) << "never wraps";
    Key("home");
    EXPECT_EQ(text->scrollOffset, 0.f);
    Key("end");
    // The caret was at the end, so the text was scrolled when return ended the edit; losing focus
    // has to bring the offset back to 0.
    Key("return");
    EXPECT_EQ(text->scrollOffset, 0.f) << "an unfocused field shows its start";
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheCaretPosition) {
    field->SetText("abc");
    Tap(Centre(&field->gameObject()));
    const Transform* caret = text->transform().Find("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->gameObject().activeSelf());
    const float endX = caret->GetComponent<RectTransform>()->ScreenRect().x;
    Key("home");
    EXPECT_LT(caret->GetComponent<RectTransform>()->ScreenRect().x, endX);
    int off = 0;
    // Sixty frames are one second. The bounds rule out a caret that stays on or stays off without
    // fixing the blink rate.
    for (int i = 0; i < 60; ++i) {
        host.Step();
        off += caret->gameObject().activeSelf() ? 0 : 1;
    }
    EXPECT_GT(off, 10);
    EXPECT_LT(off, 50);
}

}  // namespace
