#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

/// Visits the children of `parent` in index order and, right after each child, that child's
/// own children: two levels, never deeper. The order of every lifecycle walk comes from here.
template <class F>
void ForEachTwoLevels(const engine::Transform& parent, F&& visit) {
    const std::vector<engine::Transform*> children = parent.children();
    for (engine::Transform* child : children) {
        visit(child->gameObject());
        const std::vector<engine::Transform*> grandchildren = child->children();
        for (engine::Transform* grandchild : grandchildren) visit(grandchild->gameObject());
    }
}
