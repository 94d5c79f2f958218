/*
 * Keeps one holder object for the developer modules and publishes it, with the CheatCode found
 * under it, through two function-local static refs. Awake claims the slot and sets the object up
 * to outlive scene loads; OnDestroy releases it. Callers therefore get null both before the first
 * Awake and after the holder's OnDestroy.
 */
#include "devtools/cheat/ModuleController.h"

#include "devtools/cheat/CheatCode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"

namespace _KorvoModules {

engine::Ref<ModuleController>& ModuleController::s_Instance() {
    static engine::Ref<ModuleController> s_Ref;
    return s_Ref;
}

engine::Ref<CheatCode>& ModuleController::s_CheatCode() {
    static engine::Ref<CheatCode> s_Ref;
    return s_Ref;
}

ModuleController* ModuleController::instance() {
    return s_Instance().Get();
}

CheatCode* ModuleController::cheatCode() {
    return s_Instance() ? s_CheatCode().Get() : nullptr;
}

void ModuleController::ApplyLogFilter() {
    const bool all = engine::Application::isEditor() ||
                     (engine::PreferenceStore::Instance().HasKey(LOG_ENABLED_KEY) &&
                      engine::PreferenceStore::Instance().GetInt(LOG_ENABLED_KEY, 0) == 1);
    engine::Log::SetFilter(all ? engine::LogLevel::Log : engine::LogLevel::Warning);
}

void ModuleController::Awake() {
    if (ModuleController* other = instance(); other && other != this) {
        // A second holder (a scene loaded again) would duplicate the menu and its entries.
        engine::Destroy(&gameObject());
        return;
    }
    s_Instance() = this;
    engine::SceneManager::DontDestroyOnLoad(&gameObject());
    // The true argument widens the search to inactive children, so a menu that starts hidden is
    // still published.
    s_CheatCode() = gameObject().GetComponentInChildren<CheatCode>(true);
    engine::Application::SetTargetFrameRate(60);
    ApplyLogFilter();
}

void ModuleController::OnDestroy() {
    // A duplicate that Awake turned away must not clear the refs, since they belong to the holder
    // still running.
    if (instance() != this) return;
    s_Instance() = nullptr;
    s_CheatCode() = nullptr;
}

}  // namespace _KorvoModules
