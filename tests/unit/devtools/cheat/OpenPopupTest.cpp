// "Open Popup" over a popup group of its own (the shipped scene has no popup yet).
#include <gtest/gtest.h>

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/CheatCodeController.h"
#include "engine/core/GameObject.h"
#include "engine/time/Log.h"
#include "support/FlowGame.h"
#include "support/TestHost.h"
#include "ui/UIGroup.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/GroupPopup.h"

namespace {

struct OpenPopupTest : ::testing::Test {
    test::TestHost host;
    OpenPopupTest() { engine::Log::SetEcho(false); }
    // The body runs before the host member is destroyed, so Reset still has a living host around
    // it.
    ~OpenPopupTest() override {
        flowtest::FlowGame::Reset();
        engine::Log::SetEcho(true);
    }
};

TEST_F(OpenPopupTest, TheDropDownListsThePopupsByNameAndShowsThePickedOne) {
    engine::GameObject* root = engine::GameObject::Create("UIGroup");
    root->AddComponent<UIGroup>()->LocateGroup();
    engine::GameObject* group = engine::GameObject::Create("GroupPopup", &root->transform());
    group->AddComponent<GroupPopup>();
    for (const char* name : {"PopupRate", "PopupShop"}) {
        engine::GameObject* popup = engine::GameObject::Create(name, &group->transform());
        popup->AddComponent<BasePopup>();
        // Inactive from the start, so a popup found active at the end was shown by the entry. The
        // drop-down has to list them all the same.
        popup->SetActive(false);
    }
    auto* menu = engine::GameObject::Create("CheatCode")->AddComponent<_KorvoModules::CheatCode>();
    // Registered once the popups exist, because the options are already filled in when the entry
    // is looked up right after.
    engine::GameObject::Create("CheatCodeController")
        ->AddComponent<_KorvoModules::CheatCodeController>()
        ->RegisterCommands(*menu);
    const _KorvoModules::CheatCodeParam* entry = menu->GetCheatCodeParam("Open Popup");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->dropdownParam.options, (std::vector<std::string>{"PopupRate", "PopupShop"}));
    EXPECT_EQ(entry->dropdownParam.value, 0);
    // Picks the second option, as the first is preselected: PopupShop active and PopupRate still
    // inactive shows that the argument decided. No error comes back, so the optional is empty.
    EXPECT_FALSE(menu->Run("Open Popup", {"PopupShop"}));
    EXPECT_TRUE(group->transform().Find("PopupShop")->gameObject().activeSelf());
    EXPECT_FALSE(group->transform().Find("PopupRate")->gameObject().activeSelf());
}

}  // namespace
