// The menu's own tools, registered when it is created.
#include "devtools/cheat/AnalyticsWindow.h"
#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/InputNumber.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/core/GameObject.h"
#include "engine/gui/FpsDisplay.h"
#include "engine/gui/LogViewer.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"

namespace _KorvoModules {
namespace {

// Created on first use, so the hook can be installed before any menu exists, and all menus share
// it. It is empty until SetMediationDebugger is called.
std::function<bool()>& MediationDebugger() {
    static std::function<bool()> s_Open;
    return s_Open;
}

std::string VerboseText() {
    return "Applovin Verbose Log: " +
           std::to_string(engine::PreferenceStore::Instance().GetInt(CheatCode::APPLOVIN_VERBOSE_LOGGING, 0));
}

void StoreInt(const char* key, int value) {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt(key, value);
    store.Save();
}

}  // namespace

void CheatCode::SetMediationDebugger(std::function<bool()> open) {
    MediationDebugger() = std::move(open);
}

// The actions that capture this rely on being stored in this menu's own list. An action reports
// failure by setting message, which Run returns as its error.
void CheatCode::RegisterBuiltIns() {
    AddCheatCodeButton("Show Reporter", [this](CheatCodeParam&) {
        if (auto* viewer = gameObject().GetComponentInChildren<engine::LogViewer>(true)) viewer->Show();
        // Hides the menu even when no viewer was found.
        SetCheatCodeState(ShowCheatCodeState::Hide);
    });
    AddCheatCodeButton("Show FPS", [this](CheatCodeParam& self) {
        auto* fps = gameObject().GetComponentInChildren<engine::FpsDisplay>(true);
        if (!fps) return;
        fps->Toggle();
        // The label names what the next press does, unlike the debug log entry below, whose label
        // tells the present state.
        self.buttonText = fps->visible() ? "Hide FPS" : "Show FPS";
    });
    AddCheatCodeButton("Toggle Debug Log", [](CheatCodeParam& self) {
        // Any filter other than Log counts as disabled, so a press at a stricter level goes
        // straight to Log; the next one sets Warning.
        const bool enable = engine::Log::Filter() != engine::LogLevel::Log;
        engine::Log::SetFilter(enable ? engine::LogLevel::Log : engine::LogLevel::Warning);
        self.buttonText = std::string("Debug Log: ") + (enable ? "enabled" : "disabled");
        StoreInt(ModuleController::LOG_ENABLED_KEY, enable ? 1 : 0);
    });
    AddCheatCodeButtonWithInput(
        "Time Scale",
        [](CheatCodeParam& self) {
            const std::optional<float> scale = ReadInput<float>(self, 0, "the time scale is");
            if (!scale) return;
            // Zero passes this check and is set as the time scale; a negative value leaves the
            // current scale alone.
            if (*scale < 0) {
                self.message = "a time scale cannot be negative; the time scale is unchanged";
                return;
            }
            engine::Time::SetTimeScale(*scale);
        },
        {InputParam{"", "2"}});
    AddCheatCodeButton(VerboseText(), [](CheatCodeParam& self) {
        // A missing setting reads as 0, so the first press stores 1; any nonzero value goes back
        // to 0. The label is then rebuilt from the stored value.
        const int flipped =
            engine::PreferenceStore::Instance().GetInt(APPLOVIN_VERBOSE_LOGGING, 0) == 0 ? 1 : 0;
        StoreInt(APPLOVIN_VERBOSE_LOGGING, flipped);
        self.buttonText = VerboseText();
    });
    AddCheatCodeButton("Applovin MAX Mediation Debugger", [](CheatCodeParam& self) {
        // The hook is looked up at each press, so one installed after the menu registered its
        // entries still works. A missing hook and one that returns false give the same message.
        const std::function<bool()>& open = MediationDebugger();
        if (!open || !open()) self.message = "the advert SDK is not initialised";
    });
    AddCheatCodeButton("Analytics", [this](CheatCodeParam&) {
        if (auto* window = gameObject().GetComponentInChildren<AnalyticsWindow>(true)) window->Show();
        SetCheatCodeState(ShowCheatCodeState::Hide);
    });
}

}  // namespace _KorvoModules
