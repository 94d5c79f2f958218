/*
 * Fills the developer menu with the game's commands when the scene starts. BehaviourStart takes
 * the menu from ModuleController, hooks its opening so that the field entries of Game() and
 * PlayerData() are built from live values, and then adds the commands through the Register
 * functions. Registration only stores lambdas; they act later, when the tester uses an entry, and
 * so look controllers and data up again at that moment. Typed numbers come through ReadInput as an
 * optional, and a command without a value does nothing more.
 */
#include "devtools/cheat/CheatCodeController.h"

#include "analytics/abtest/ABTestController.h"
#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/CheatCodeFromObject.h"
#include "devtools/cheat/InputNumber.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/flow/GameController.h"
#include "services/controller/ServiceData.h"
#include "services/controller/ServicesController.h"
#include "ui/UIGroup.h"
#include "ui/popups/GroupPopup.h"

namespace _KorvoModules {
namespace {

GameController* Flow() {
    return Controllers::Get<GameController>();
}

/// A level number for the profile: levels start at 1.
bool SetProfileLevel(CheatCodeParam& entry, PlayerSecret& player, int level) {
    // The check covers sums as well as typed numbers: at level 3, adding -5 arrives here as -2, is
    // refused with a message, and both the profile and the running level stay as they were.
    if (level < 1) {
        entry.message = "levels start at 1; the level is unchanged";
        return false;
    }
    player.level = level;
    // The level number is stored first, so that CreateLevel runs with the new one already in the
    // profile. Without a GameController the profile still changes and the call counts as done.
    if (GameController* flow = Flow()) flow->CreateLevel();
    return true;
}

}  // namespace

void CheatCodeController::LocateController() {
    Controllers::Add<CheatCodeController>(this);
}

void CheatCodeController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

void CheatCodeController::BehaviourAwake() {
    ModuleController::ApplyLogFilter();
}

void CheatCodeController::BehaviourStart() {
    CheatCode* menu = ModuleController::cheatCode();
    if (!menu) {
        engine::Log::Warning("CheatCodeController: no developer menu in this scene; no cheat commands");
        return;
    }
    // The menu outlives a scene load; a listener of a controller that went with its scene
    // stays silent, so the reloaded scene's controller is the only one that registers.
    engine::Ref<CheatCodeController> self = this;
    // Runs at each opening of the menu, because an entry's text and input are filled when it is
    // made: registering the objects again picks up values that play has changed since. The menu is
    // looked up again instead of capturing the reference from the start.
    menu->onCheatCodeOpen.push_back([self] {
        CheatCode* open = ModuleController::cheatCode();
        if (!self || !open) return;
        open->AddCheatCodeFromObject("Game", Game());
        open->AddCheatCodeFromObject("PlayerSecret", PlayerData());
    });
    RegisterCommands(*menu);
}

// The list appends, so the order of these calls is the order in the menu. The popup and test
// functions add no entry when what they need is absent.
void CheatCodeController::RegisterCommands(CheatCode& menu) {
    RegisterPlayerCommands(menu);
    RegisterPopupCommand(menu);
    RegisterLevelCommands(menu);
    RegisterShopCommands(menu);
    RegisterABTestEntry(menu);
}

void CheatCodeController::RegisterPlayerCommands(CheatCode& menu) {
    menu.AddCheatCodeButton("RESET Player Data!!!!!", [](CheatCodeParam&) {
        // The flag goes up before anything is deleted, so that a save on the way out cannot write
        // the old data back after DeleteAll. Quit comes last, once the emptied store has been
        // saved.
        Game().isDebugReset = true;  // from now on neither the profile nor the service data is saved
        engine::PreferenceStore& store = engine::PreferenceStore::Instance();
        store.DeleteAll();
        store.Save();
        engine::Application::Quit();
    });
    menu.AddCheatCodeButton("Toggle NoAds", [](CheatCodeParam& self) {
        Korvo::ServicesController* services = Services();
        Korvo::ServiceData* data = Pool::Find<Korvo::ServiceData>();
        if (!services || !data) {
            self.message = "the services are not running";
            return;
        }
        services->ActiveNoAds(!data->isNoAds);
        // isNoAds is read again after ActiveNoAds, so the reward flag and the button text follow
        // what the data holds now, not the value that was asked for.
        data->isNoAdsReward = data->isNoAds;
        self.buttonText = "NoAds: " + BoolText(data->isNoAds);
    });
}

void CheatCodeController::RegisterPopupCommand(CheatCode& menu) {
    UIGroup* ui = Pool::Find<UIGroup>();
    ::GroupPopup* group = ui ? ui->GroupPopup() : nullptr;
    // Without a popup group there is nothing to list, so the entry is left out instead of being
    // shown empty.
    if (!group) return;
    std::vector<std::string> names;
    for (const engine::Ref<BasePopup>& popup : group->ListPopup())
        if (popup) names.push_back(popup->gameObject().name);
    // The action holds a Ref, not the bare pointer, since the group may be gone by the time the
    // tester picks a name; the pick then does nothing.
    engine::Ref<::GroupPopup> groupRef = group;
    menu.AddCheatCodeButtonWithDropdown(
        "Open Popup",
        [groupRef](CheatCodeParam& self) {
            if (!groupRef) return;
            // The popup is found by name because null popups were skipped when the names were
            // gathered, so positions can differ: from A, null, B the options are A, B, and B is
            // option 1 but popup 2. Of two popups with the same name the first is shown.
            const std::string name = self.dropdownParam.selected();
            for (const engine::Ref<BasePopup>& popup : groupRef->ListPopup()) {
                if (popup && popup->gameObject().name == name) {
                    popup->Show();
                    return;
                }
            }
        },
        names, 0);
}

void CheatCodeController::RegisterLevelCommands(CheatCode& menu) {
    menu.AddCheatCodeButtonWithInput(
        "Set Level",
        [](CheatCodeParam& self) {
            if (std::optional<int> level = ReadInput<int>(self, 0, "the level is"))
                SetProfileLevel(self, PlayerData(), *level);
        },
        {InputParam{"", "10"}});
    menu.AddCheatCodeButtonWithInput("Add Level",
                                     [](CheatCodeParam& self) {
                                         // The input is added to the level at the moment of use:
                                         // 12 with an input of 3 gives 15. SetProfileLevel refuses
                                         // a sum below 1.
                                         if (std::optional<int> add = ReadInput<int>(self, 0, "the level is"))
                                             SetProfileLevel(self, PlayerData(), PlayerData().level + *add);
                                     },
                                     {InputParam{"", "1"}});
    menu.AddCheatCodeButtonWithInput("Add Gold",
                                     [](CheatCodeParam& self) {
                                         // Gold is not written to the profile here; the amount
                                         // travels in the event, and its listeners decide what to
                                         // do with it.
                                         if (std::optional<int> gold = ReadInput<int>(self, 0, "the gold is"))
                                             EventController::RaiseEvent(EventList::GamePlay::GAME_ADD_GOLD,
                                                                         EventParam(nullptr, *gold));
                                     },
                                     {InputParam{"", "500"}});
    menu.AddCheatCodeButton("Set Game Over", [](CheatCodeParam&) {
        if (GameController* flow = Flow()) flow->GameEnd();
    });
}

void CheatCodeController::RegisterShopCommands(CheatCode& menu) {
    menu.AddCheatCodeButton("Unlock All Theme", [](CheatCodeParam&) {
        // Theme ids are positions in the shop's list, so 5 themes give ids 0 to 4. try_emplace
        // adds only ids that are not in the map yet.
        const int count = int(Config().dataShop.themes.size());
        for (int id = 0; id < count; ++id) PlayerData().idThemeUnlock.try_emplace(id, true);
    });
}

void CheatCodeController::RegisterABTestEntry(CheatCode& menu) {
    auto* ab = Controllers::Get<ABTestController>();
    // No controller or no current test means no entry. The test is read once here, for the entry's
    // name, options and starting choice.
    if (!ab || !ab->CurrentTest()) return;
    const Korvo::ABTestConfig& test = *ab->CurrentTest();
    menu.AddCheatCodeButtonWithDropdown(
        test.KeyName,
        [](CheatCodeParam& self) {
            // The menu stores the picked index in dropdownParam.value before it runs the action,
            // so this is the new choice, counted from 0 in the order of ListEventsAB.
            if (auto* current = Controllers::Get<ABTestController>())
                current->PickCurrentVariant(self.dropdownParam.value);
        },
        test.ListEventsAB, ab->CurrentValue());
}

}  // namespace _KorvoModules
