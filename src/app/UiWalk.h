#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace app {

/// The live UI as the scenario runner and the bot address it: every object under a root
/// canvas (inactive ones included), by name or by its path from the canvas.
namespace UiWalk {

struct Widget {
    engine::GameObject* object = nullptr;
    std::string path;  ///< "gameEndGroupV1/btnNext"
};

/// Every UI object below the root canvases, depth-first in hierarchy order.
std::vector<Widget> All();

/// A path ("a/b/c", from a root canvas) or a bare name; a name that repeats means the one
/// active in the hierarchy, else the first. Null with `error` set when nothing matches.
engine::GameObject* Find(std::string_view nameOrPath, std::string* error);

/// The centre of the object's rect in screen pixels.
engine::Vector2 ScreenCentre(const engine::GameObject& object);

/// One widget's state: active, text, interactable, value, scale.
nlohmann::json Describe(const engine::GameObject& object);

/// {"ui": by name, "uiPaths": by path}; a repeated name keeps the entry active in the
/// hierarchy, else the first.
nlohmann::json Dump();

}  // namespace UiWalk
}  // namespace app
