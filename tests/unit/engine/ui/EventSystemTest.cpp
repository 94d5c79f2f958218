/*
 * Checks which UI object receives a pointer press, hover, drag or click, and what falls through to
 * the scene. Tests lay out panels and buttons on the fixture's canvas, send pointer events in
 * screen pixels, step the host so that they are handled, and compare the names gathered in clicks.
 * Sizes and positions are in canvas units: on the 540x960 test screen one unit is half a pixel, so
 * the canvas centre is at (270, 480). Counts often run on from one step to the next, so the order
 * of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct EventSystemTest : test::UiScene {
    // Names of the clicked buttons in click order. It grows until a test clears it, so later
    // expectations include earlier clicks.
    std::vector<std::string> clicks;

    // The listener keeps the name pointer, not a copy of the text, so pass a string that outlives
    // the button, such as a literal. With a null parent the position is measured from the centre
    // of the fixture's canvas.
    Button* MakeButton(const char* name, Vector2 position, Vector2 size = {300, 200},
                       Transform* parent = nullptr) {
        GameObject* go = Panel(name, parent, position, size);
        auto* b = go->AddComponent<Button>();
        b->colors.fadeDuration = 0;
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(EventSystemTest, TheTopmostTargetTakesTheClick) {
    Button* under = MakeButton("under", {0, 0});
    Button* over = MakeButton("over", {100, 0});  // later sibling: drawn on top
    // At half scale "under" covers x 195 to 345 and "over" 245 to 395, so x 310 lies in both.
    const Vector2 overlap = Centre(&under->gameObject()) + Vector2(40, 0);
    Tap(overlap);
    EXPECT_EQ(clicks, std::vector<std::string>{"over"});
    // Moving it first in the hierarchy puts it underneath.
    over->transform().SetAsFirstSibling();
    Tap(overlap);
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsOnTop) {
    GameObject* popupRoot = CreateUIObject("PopupCanvas");  // a later root would be on top anyway...
    popupRoot->AddComponent<Canvas>()->sortingOrder = -1;   // ...unless it sorts below
    popupRoot->AddComponent<CanvasScaler>();
    MakeButton("popup", {0, 0}, {300, 200}, &popupRoot->transform());
    MakeButton("hud", {0, 0});
    // Both buttons are centred on the same point, so the sorting order alone decides which one
    // gets the tap.
    Tap({270, 480});
    EXPECT_EQ(clicks, std::vector<std::string>{"hud"});
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOverTheSameTarget) {
    Button* a = MakeButton("a", {-300, 0});
    Button* b = MakeButton("b", {300, 0});
    const Vector2 pa = Centre(&a->gameObject()), pb = Centre(&b->gameObject());
    struct Case {
        const char* what;
        std::vector<std::pair<PointerPhase, Vector2>> events;
        std::vector<std::string> clicks;
    };
    // Button a covers x 45 to 195 and b 345 to 495. The point (5, 5) touches neither, and a shift
    // of 6 pixels stays within a.
    const Case kCases[] = {
        {"press a, release b", {{PointerPhase::Down, pa}, {PointerPhase::Up, pb}}, {}},
        {"press outside, release on a", {{PointerPhase::Down, {5, 5}}, {PointerPhase::Up, pa}}, {}},
        {"press a, wander off and back",
         {{PointerPhase::Down, pa},
          {PointerPhase::Move, pa + Vector2(5, 0)},
          {PointerPhase::Up, pa + Vector2(6, 1)}},
         {"a"}},
        {"two taps",
         {{PointerPhase::Down, pa}, {PointerPhase::Up, pa}, {PointerPhase::Down, pb}, {PointerPhase::Up, pb}},
         {"a", "b"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // The events of a case are injected before a single step, so they must be handled one by
        // one and in order. If only the last one counted, the two taps could not give two clicks.
        for (const auto& [phase, p] : c.events) Input::InjectPointer(phase, p);
        host.Step();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(EventSystemTest, ClickThroughRules) {
    Button* button = MakeButton("button", {0, 0});
    GameObject* cover = Panel("cover", nullptr, {0, 0}, {600, 600});
    auto* coverImage = cover->GetComponent<Image>();
    const Vector2 p = Centre(&button->gameObject());

    Tap(p);
    EXPECT_TRUE(clicks.empty()) << "an image on top blocks the button";
    coverImage->raycastTarget = false;
    Tap(p);
    EXPECT_EQ(clicks.size(), 1u) << "a non-target image is transparent";

    // A target again, so that the group alone can explain the next click.
    coverImage->raycastTarget = true;
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(p);
    EXPECT_EQ(clicks.size(), 2u) << "a group that lets raycasts through";

    // With the cover gone, the remaining checks depend on the button alone.
    cover->SetActive(false);
    button->SetInteractable(false);
    Tap(p);
    EXPECT_EQ(clicks.size(), 2u) << "not interactable";
    // Undone before the group is added, so that the group is the one thing holding the click back.
    button->SetInteractable(true);
    button->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Tap(p);
    EXPECT_EQ(clicks.size(), 2u) << "in a group that is not interactable";
    EXPECT_TRUE(EventSystem::Raycast(p) == &button->gameObject()) << "but it still takes the pointer";
}

TEST_F(EventSystemTest, TheInputSwitchAndTheSceneHandler) {
    Button* button = MakeButton("button", {0, 0});
    std::vector<std::pair<PointerPhase, Vector2>> scene;
    // The handler refers to a local vector, so no pointer event may reach it once this test has
    // returned.
    EventSystem::SetScenePointerHandler([&](PointerPhase ph, Vector2 p) { scene.push_back({ph, p}); });
    const Vector2 onButton = Centre(&button->gameObject()), offUi{20, 20};

    Tap(offUi);
    ASSERT_EQ(scene.size(), 2u) << "a press no UI takes goes to the scene, with its release";
    EXPECT_EQ(scene[0].first, PointerPhase::Down);
    EXPECT_EQ(scene[1].first, PointerPhase::Up);
    Tap(onButton);
    EXPECT_EQ(scene.size(), 2u) << "UI presses stay in the UI";
    EXPECT_EQ(clicks.size(), 1u);

    EventSystem::SetInputEnabled(false);
    Tap(onButton);
    EXPECT_EQ(clicks.size(), 1u) << "UI input off";
    // Two events came from the tap off the UI and two from this one; the tap on the enabled button
    // added none.
    EXPECT_EQ(scene.size(), 4u) << "the scene still hears presses";
    EventSystem::SetInputEnabled(true);
    Tap(onButton);
    EXPECT_EQ(clicks.size(), 2u);

    // Switched off in the middle of a press: the button lets go, no click follows.
    Press(onButton);
    host.Step();
    EXPECT_TRUE(button->isPressed());
    EventSystem::SetInputEnabled(false);
    // No step in between: switching the input off has to release the button at once.
    EXPECT_FALSE(button->isPressed());
    EventSystem::SetInputEnabled(true);
    // Input is on again, but the press was dropped, so this release has nothing to pair with.
    Release(onButton);
    host.Step();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, PointerOverUiAndTheCaptureQuery) {
    MakeButton("button", {0, 0});
    // A move without a press is enough for hovering, once a step has handled it.
    Input::InjectPointer(PointerPhase::Move, {270, 480});
    host.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::InjectPointer(PointerPhase::Move, {10, 10});
    host.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // Something drawn over the UI (the developer GUI) takes the press: nobody else sees it.
    int sceneCalls = 0;
    EventSystem::SetScenePointerHandler([&](PointerPhase, Vector2) { ++sceneCalls; });
    EventSystem::SetPointerCaptureQuery([](Vector2 p) { return p.x < 300; });
    Tap({270, 480});
    Tap({20, 20});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(sceneCalls, 0);
    // The last tap was at (20, 20), where no UI object lies, so this holds because a captured
    // pointer counts as being over the UI.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, PressAndReleaseTriggerHearsTheReleaseAnywhere) {
    GameObject* go = Panel("spawn", nullptr, {0, -600}, {200, 200});
    auto* trigger = go->AddComponent<EventTrigger>();
    std::vector<std::string> log;
    trigger->onPointerDown.AddListener([&] { log.push_back("down"); });
    const int id = trigger->onPointerUp.AddListener([&] { log.push_back("up"); });
    Press(Centre(go));
    // The panel covers x 220 to 320 and y 130 to 230, so this point is well outside it. Unlike a
    // click, the up event goes to whatever took the press.
    Move({500, 900});
    host.Step(3);
    EXPECT_TRUE(trigger->isPressed());
    Release({500, 900});
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    // The result tells whether the id was still registered. The tap that follows therefore adds
    // "down" alone, taking the log from 2 entries to 3.
    EXPECT_TRUE(trigger->onPointerUp.RemoveListener(id));
    EXPECT_FALSE(trigger->onPointerUp.RemoveListener(id));
    Tap(Centre(go));
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventSystemTest, ListenersMayChangeTheListWhileItRuns) {
    Button* button = MakeButton("button", {0, 0});
    // Drops the listener that MakeButton added, leaving the list to the ones below.
    button->onClick.RemoveAllListeners();
    int first = 0, second = 0;
    // Captured by reference, so the first listener sees the id although it is assigned after that
    // listener was added.
    int secondId = 0;
    button->onClick.AddListener([&] {
        ++first;
        button->onClick.RemoveListener(secondId);  // removed before its turn: not called
        button->onClick.AddListener([&] { ++second; });
    });
    secondId = button->onClick.AddListener([&] { ++second; });
    button->Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The listener added during the first click now has its turn, giving 1. The first listener
    // also adds another one, which has to wait for the next click.
    button->Click();
    EXPECT_EQ(second, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClick) {
    GameObject* view = Panel("view", nullptr, {0, 0}, {600, 800});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // At 2000 units in a view of 800 the content is taller than the view, so there is something to
    // scroll.
    GameObject* content = Box("content", &view->transform(), {0, 0}, {600, 2000});
    scroll->content = content->GetComponent<RectTransform>();
    Button* item = MakeButton("item", {0, 0}, {300, 200}, &content->transform());
    const Vector2 p = Centre(&item->gameObject());

    Press(p);
    host.Step();
    EXPECT_TRUE(item->isPressed());
    Move(p + Vector2(0, 30));  // beyond the 10-pixel drag threshold
    host.Step();
    EXPECT_FALSE(item->isPressed()) << "the scroll view took the drag";
    Release(p + Vector2(0, 30));
    host.Step();
    EXPECT_TRUE(clicks.empty());
    // The centre is worked out again because the drag may have moved the item along with the
    // content.
    Tap(Centre(&item->gameObject()));
    EXPECT_EQ(clicks.size(), 1u) << "a tap still clicks";
}

TEST_F(EventSystemTest, AMaskClipsWhatThePointerHits) {
    GameObject* view = Panel("view", nullptr, {0, 0}, {400, 400});
    view->GetComponent<Image>()->raycastTarget = false;
    view->AddComponent<RectMask>();
    Button* inside = MakeButton("inside", {0, 0}, {200, 200}, &view->transform());
    // Its centre is 250 pixels above the view's, past the view's half height of 100, so the mask
    // cuts it off although the button is active.
    Button* outside = MakeButton("outside", {0, 500}, {200, 200}, &view->transform());
    Tap(Centre(&inside->gameObject()));
    Tap(Centre(&outside->gameObject()));
    EXPECT_EQ(clicks, std::vector<std::string>{"inside"});
}

TEST_F(EventSystemTest, InactiveAndDestroyedObjectsAreNotHit) {
    Button* button = MakeButton("button", {0, 0});
    const Vector2 p = Centre(&button->gameObject());
    button->gameObject().SetActive(false);
    Tap(p);
    button->gameObject().SetActive(true);
    Press(p);
    host.Step();
    // The press has already picked this object as its target. The later release must find nothing
    // to click instead of using the destroyed button.
    Destroy(&button->gameObject());  // gone before the release
    host.Step();
    Release(p);
    host.Step();
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
