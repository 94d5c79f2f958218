/*
 * Builds a group object with two popups under it, one with a backdrop image and a close button,
 * the other recording the events it receives. The fixture's constructor wires the tree, and the
 * tests then act on it through Show, a button click or the group's list. Listeners on the first
 * popup count shows and hides in the fixture, so a test can check that a callback ran as well as
 * that the object changed state.
 */
#include "UiHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/popups/GroupPopup.h"
#include "ui/popups/IPopupProgressAge.h"

namespace uitest {
namespace {

struct AgePopup : BasePopup, IPopupProgressAge {
    std::vector<std::string> seen;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override {
        // The base handler runs first, so recording adds to the popup's own handling instead of
        // replacing it.
        BasePopup::OnEventRaise(gameEvent, param);
        seen.push_back(gameEvent);
    }
};

class PopupTest : public UiHost {
  protected:
    GroupPopup* group = nullptr;
    BasePopup* first = nullptr;
    AgePopup* age = nullptr;
    engine::Image* blur = nullptr;
    engine::Button* close = nullptr;
    int shows = 0, hides = 0;

    PopupTest() {
        engine::GameObject* root = UiObject("GroupPopup");
        group = root->AddComponent<GroupPopup>();
        engine::GameObject* one = UiObject("PopupOne", &root->transform());
        one->SetActive(false);  // authored: wakes with its references set
        first = one->AddComponent<BasePopup>();
        blur = UiObject("Blur", &one->transform())->AddComponent<engine::Image>();
        close = UiObject("Close", &one->transform())->AddComponent<engine::Button>();
        close->gameObject().AddComponent<engine::Image>();
        first->buttonClose = close;
        first->onPopupShow.AddListener([this] { ++shows; });
        first->onPopupHide.AddListener([this] { ++hides; });
        engine::GameObject* two = UiObject("PopupAge", &root->transform());
        // No test shows this popup, so the list test covers one that is still hidden.
        two->SetActive(false);
        age = two->AddComponent<AgePopup>();
    }
};

TEST_F(PopupTest, ShowingComesToTheFrontAndFadesTheBackdropIn) {
    first->Show();
    EXPECT_TRUE(first->gameObject().activeSelf());
    // PopupOne is created before PopupAge and so starts at index 0; index 1 is the last of the two
    // siblings.
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1) << "drawn over the other popups";
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(first->isHaveShowFirstTime);
    EXPECT_FLOAT_EQ(blur->color.a, 0.f);
    // At 0.15 s the fade must be under way but unfinished; the next 0.3 s bring it to 0.45 s, by
    // when it must rest at 0.9.
    Run(0.15);
    EXPECT_GT(blur->color.a, 0.2f);
    EXPECT_LT(blur->color.a, 0.9f);
    Run(0.3);
    EXPECT_NEAR(blur->color.a, 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(blur->color.r, 0.f) << "transparent black fading to the backdrop's opacity";
    first->Show();
    EXPECT_FLOAT_EQ(blur->color.a, 0.f) << "a second show restarts the fade from transparent";
}

TEST_F(PopupTest, TheCloseButtonHidesAndTellsTheListeners) {
    first->Show();
    close->Click();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(hides, 1);
}

TEST_F(PopupTest, TheGroupListsEveryPopupHiddenOnesToo) {
    const auto& list = group->ListPopup();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), first);
    EXPECT_EQ(list[1].Get(), age);
    EXPECT_EQ(group->PopupAge(), age);
    EXPECT_EQ(group->PopupShop(), nullptr);
    list[1]->OnEventRaise("GamePlay.START_LEVEL", {});
    EXPECT_EQ(age->seen, std::vector<std::string>{"GamePlay.START_LEVEL"}) << "hidden popups hear events";
}

}  // namespace
}  // namespace uitest
