/*
 * Builds a list of positions from the scene down to the object and compares two such lists to get
 * drawing order.
 */
#include "engine/ui/HierarchyOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

std::vector<int> HierarchyKey(const GameObject& object) {
    std::vector<int> key;
    const Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
    const GameObject& root = t->gameObject();
    const Scene* scene = root.scene();
    const auto& roots = scene ? scene->roots() : std::vector<GameObject*>{};
    const auto it = std::find(roots.begin(), roots.end(), &root);
    // A root not found in the list gets the list's size, after all real roots.
    key.push_back(int(it - roots.begin()));
    key.push_back(scene == &SceneManager::ActiveScene()        ? 0
                  : scene == &SceneManager::DontDestroyScene() ? 1
                                                               : 2);
    std::reverse(key.begin(), key.end());
    return key;
}

bool HierarchyBefore(const GameObject& a, const GameObject& b) {
    // Lists compare element by element, and a parent's is a prefix of its child's: {0,2} < {0,2,1}
    // < {0,3}.
    return HierarchyKey(a) < HierarchyKey(b);
}

}  // namespace engine
