/*
 * Registers two callbacks that reach the services only when they are called: one finds the
 * services controller through the registry, the other is handed the notification controller and
 * adds its test button to the developer menu.
 */
#include "scene/assembly/ServicesDeveloperEntries.h"

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/InputNumber.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/sdk/AdNetwork.h"
#include "framework/Controllers.h"
#include "services/controller/ServicesController.h"
#include "services/notifications/NotificationController.h"

namespace scene {

using Korvo::NotificationController;

void InstallServicesDeveloperEntries() {
    _KorvoModules::CheatCode::SetMediationDebugger([] {
        Korvo::ServicesController* services = Controllers::Get<Korvo::ServicesController>();
        engine::AdNetwork* network = services ? services->AdNetwork() : nullptr;
        // Looked up anew at each call, so a missing controller, a missing network and one not yet
        // initialized all end in false, with nothing opened.
        if (!network || !network->IsInitialized()) return false;
        services->ShowMediationDebugger();
        return true;
    });
    NotificationController::SetDeveloperEntry([](NotificationController& controller) {
        _KorvoModules::CheatCode* menu = _KorvoModules::ModuleController::cheatCode();
        if (!menu) return;
        engine::Ref<NotificationController> ref = &controller;
        menu->AddCheatCodeButtonWithInput(
            NotificationController::TEST_BUTTON,
            [ref](_KorvoModules::CheatCodeParam& self) {
                std::optional<int> seconds =
                    _KorvoModules::ReadInput<int>(self, 0, "no test notification is set");
                // The press comes after the outer callback has returned, so the controller is held
                // through a Ref and tested here; input that yields no number leaves the delay
                // unchanged.
                if (seconds && ref) ref->SetTestNotificationDelay(*seconds);
            },
            {_KorvoModules::InputParam{NotificationController::TEST_INPUT,
                                       std::to_string(NotificationController::TEST_DEFAULT_SECONDS)}});
    });
}

}  // namespace scene
