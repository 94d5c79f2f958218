#pragma once
#include <vector>

namespace engine {

class GameObject;

/// Where an object sits in the loaded scenes' hierarchy, comparable: the active scene before
/// the kept objects, roots in order, then sibling indices from the root down.
std::vector<int> HierarchyKey(const GameObject& object);
/// Whether `a` comes before `b` in hierarchy order (drawn earlier, under it).
bool HierarchyBefore(const GameObject& a, const GameObject& b);

}  // namespace engine
