#include "scene/assembly/ModuleHolderBuilder.h"

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/core/GameObject.h"
#include "engine/gui/FpsDisplay.h"
#include "engine/gui/LogViewer.h"

namespace scene {

void BuildModuleHolder() {
    engine::GameObject* holder = engine::GameObject::Create("ModuleController");
    holder->SetActive(false);  // its children exist before it looks for them
    engine::GameObject::Create("CheatCode", &holder->transform())->AddComponent<_KorvoModules::CheatCode>();
    engine::GameObject::Create("Reporter", &holder->transform())->AddComponent<engine::LogViewer>();
    engine::GameObject::Create("FPS", &holder->transform())->AddComponent<engine::FpsDisplay>();
    holder->AddComponent<_KorvoModules::ModuleController>();
    holder->SetActive(true);
}

}  // namespace scene
