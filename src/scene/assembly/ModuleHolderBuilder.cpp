/*
 * Builds the developer modules as a small tree: a holder, the menu under it and one child per tool
 * under the menu. The holder is inactive while the tree grows, which holds back the awake steps of
 * the components until it is switched on at the end.
 */
#include "scene/assembly/ModuleHolderBuilder.h"

#include "devtools/cheat/AnalyticsWindow.h"
#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/core/GameObject.h"
#include "engine/gui/FpsDisplay.h"
#include "engine/gui/LogViewer.h"

namespace scene {

void BuildModuleHolder() {
    engine::GameObject* holder = engine::GameObject::Create("ModuleController");
    holder->SetActive(false);  // its children exist before it looks for them
    engine::GameObject* menu = engine::GameObject::Create("CheatCode", &holder->transform());
    // The menu's tools are its own children.
    engine::GameObject::Create("Reporter", &menu->transform())->AddComponent<engine::LogViewer>();
    engine::GameObject::Create("FPS", &menu->transform())->AddComponent<engine::FpsDisplay>();
    engine::GameObject::Create("Analytics", &menu->transform())
        ->AddComponent<_KorvoModules::AnalyticsWindow>();
    // Added after the tools, so the menu's children are complete by the time it wakes.
    menu->AddComponent<_KorvoModules::CheatCode>();
    holder->AddComponent<_KorvoModules::ModuleController>();
    holder->SetActive(true);
}

}  // namespace scene
