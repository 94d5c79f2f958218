/*
 * Walks the live object tree under the root canvases and answers questions about it. All flattens
 * the tree into widgets with paths, and Find and Dump both search that list, so they share its
 * order. Nothing is cached: each call walks the tree again, and the object pointers are those of
 * that moment.
 */
#include "app/UiWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace app::UiWalk {
namespace {

// Adds each child before its own children. The canvas passed in first is not listed and its name
// is not in the paths: a button under a panel becomes "panel/button".
void Collect(GameObject& object, const std::string& prefix, std::vector<Widget>& out) {
    for (engine::Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        // Skips the whole subtree of an object being destroyed, so no lookup returns it.
        if (go.IsDestroying()) continue;
        std::string path = prefix.empty() ? go.name : prefix + "/" + go.name;
        out.push_back({&go, path});
        Collect(go, path, out);
    }
}

/// Every root canvas, hidden ones too, wherever it sits in the hierarchy.
std::vector<GameObject*> RootCanvases() {
    std::vector<GameObject*> roots;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
        if (canvas->isRootCanvas()) roots.push_back(&canvas->gameObject());
    }
    return roots;
}

}  // namespace

std::vector<Widget> All() {
    std::vector<Widget> out;
    for (GameObject* root : RootCanvases()) Collect(*root, "", out);
    return out;
}

// A slash anywhere selects comparison with the full path; otherwise only the object's own name
// counts. The first active match ends the search, while an inactive one is kept as a fallback, so
// a non-null result may still be hidden.
GameObject* Find(std::string_view nameOrPath, std::string* error) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    GameObject* first = nullptr;
    for (const Widget& w : All()) {
        if (isPath ? w.path != nameOrPath : w.object->name != nameOrPath) continue;
        if (w.object->activeInHierarchy()) return w.object;
        if (!first) first = w.object;
    }
    if (!first && error)
        *error =
            "no UI object " + std::string(isPath ? "at path '" : "named '") + std::string(nameOrPath) + "'";
    return first;
}

// Without a RectTransform the transform's x and y are returned as they are. With one, a rect at x
// 100 and width 40 gives 120.
engine::Vector2 ScreenCentre(const GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return {object.transform().position().x, object.transform().position().y};
    const engine::Rect r = rect->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

nlohmann::json Describe(const GameObject& object) {
    nlohmann::json j;
    j["active"] = object.activeInHierarchy();
    if (const auto* text = object.GetComponent<engine::Text>()) j["text"] = text->text;
    // The slider is tested first, so it reports "value" and no "interactable".
    if (const auto* slider = object.GetComponent<engine::Slider>()) {
        j["value"] = slider->value();
    } else if (const auto* selectable = object.GetComponent<engine::Selectable>()) {
        j["interactable"] = selectable->IsInteractable();
    }
    j["scale"] = object.transform().localScale().x;
    return j;
}

nlohmann::json Dump() {
    nlohmann::json byName = nlohmann::json::object();
    nlohmann::json byPath = nlohmann::json::object();
    for (const Widget& w : All()) {
        nlohmann::json entry = Describe(*w.object);
        // Copied here because the entry may be moved into byName below.
        byPath[w.path] = entry;
        auto it = byName.find(w.object->name);
        // A repeated name: the one active in the hierarchy wins over an inactive first one.
        if (it == byName.end() || (!(*it)["active"].get<bool>() && entry["active"].get<bool>()))
            byName[w.object->name] = std::move(entry);
    }
    return {{"ui", std::move(byName)}, {"uiPaths", std::move(byPath)}};
}

}  // namespace app::UiWalk
