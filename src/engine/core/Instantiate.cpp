/*
 * Copies a hierarchy in three stages: CopyTree duplicates objects and components with no scene
 * attached, Repoint redirects references inside the copy, and Copy places the result and activates
 * it. Since the copy has no scene until it is placed, no callback can run on a half-built tree. A
 * map from each source object to its copy links the first two stages. MatchingComponent then
 * finds, for the typed overload, the component in the copy by its path and slot.
 */
#include "engine/core/Instantiate.h"

#include <unordered_map>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"

namespace engine {

/// Builds the copy of a hierarchy outside every scene, then places it.
class Instantiator {
  public:
    GameObject* Copy(const GameObject& source, Transform* parent, bool worldPositionStays,
                     const Vector3* position = nullptr, const Quaternion* rotation = nullptr) {
        std::unique_ptr<GameObject> root = CopyTree(source, nullptr);
        // Must wait for the whole tree, because a reference may point at an object that is copied
        // later than its holder.
        Repoint();
        Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene()
                                                              : SceneManager::ActiveScene();
        GameObject* placed = root.get();
        std::vector<GameObject*> subtree;
        placed->CollectSubtree(subtree);
        // Ownership passes to the scene object by object in the loop below, root included, so the
        // root's pointer must let go first.
        root.release();
        for (GameObject* go : subtree) scene.Adopt(std::unique_ptr<GameObject>(go));

        Transform& t = placed->transform();
        if (parent) {
            t.m_parent = parent;
            parent->m_children.push_back(&t);
            if (worldPositionStays) {
                const Transform& st = source.transform();
                // Converts the world pose into the parent's space. With an unrotated, unscaled
                // parent at x = 10 and a source at x = 12, the local x becomes 2.
                t.m_localPosition = parent->InverseTransformPoint(st.position());
                t.m_localRotation = glm::normalize(glm::inverse(parent->rotation()) * st.rotation());
            }
        } else {
            scene.AddRoot(placed);
            // A child's local values are relative to a parent the copy lacks: local x = 1 under a
            // plain parent at x = 5 must become 6.
            if (worldPositionStays || source.transform().parent()) {
                // A root copy of a child keeps where the child was in the world.
                t.m_localPosition = source.transform().position();
                t.m_localRotation = source.transform().rotation();
                t.m_localScale = source.transform().lossyScale();
            }
        }
        // The local fields were written directly, so the transform has to be marked by hand.
        t.MarkDirty();
        if (position && rotation) t.SetPositionAndRotation(*position, *rotation);
        // Comes last so that Awake and OnEnable see the final parent, scene and pose.
        if (placed->activeInHierarchy()) Lifecycle::Activate(*placed);
        return placed;
    }

  private:
    std::unique_ptr<GameObject> CopyTree(const GameObject& src, Transform* parent) {
        // The null scene keeps the lifecycle away from the new object; its active flag can
        // therefore be set directly.
        auto go = std::make_unique<GameObject>(src.name, nullptr);
        go->tag = src.tag;
        go->layer = src.layer;
        go->m_activeSelf = src.m_activeSelf;
        m_map[&src] = go.get();

        // The transform is always the first component.
        const Transform& st = src.transform();
        Transform& t = go->transform();
        t.m_localPosition = st.m_localPosition;
        t.m_localRotation = st.m_localRotation;
        t.m_localScale = st.m_localScale;
        m_map[&st] = &t;
        // Slot 0 is the transform the constructor has already made, so copying starts at 1.
        for (size_t i = 1; i < src.m_components.size(); ++i) {
            const Component& c = *src.m_components[i];
            if (c.m_destroyed) continue;
            // The cloner was stored by AddComponent for the concrete type, so the copy is not
            // sliced to Component.
            std::unique_ptr<Component> copy = c.m_cloner ? c.m_cloner(c) : nullptr;
            if (!copy) {
                Log::Error("Instantiate: a component of '" + src.name + "' cannot be copied; skipped");
                continue;
            }
            copy->m_gameObject = go.get();
            m_map[&c] = copy.get();
            m_components.push_back(copy.get());
            go->m_components.push_back(std::move(copy));
        }
        if (parent) {
            t.m_parent = parent;
            parent->m_children.push_back(&t);
        }
        m_objects.push_back(go.get());
        for (Transform* child : st.children()) {
            CopyTree(child->gameObject(), &t).release();  // owned by the root's subtree from here on
        }
        return go;
    }

    void Repoint() {
        struct Remap : RefVisitor {
            std::unordered_map<const Object*, Object*>* map;
            void Visit(RefBase& ref) override {
                auto it = map->find(ref.RawTarget());
                if (it != map->end()) ref.Reset(it->second);
            }
        } remap;
        remap.map = &m_map;
        for (GameObject* go : m_objects) go->VisitRefs(remap);
        for (Component* c : m_components) c->VisitRefs(remap);
    }

    // Keys cover game objects, transforms and other components by their Object address, so one map
    // serves every kind of reference. Nothing clears it, hence a new Instantiator for each call.
    std::unordered_map<const Object*, Object*> m_map;
    std::vector<GameObject*> m_objects;
    std::vector<Component*> m_components;
};

GameObject* Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
    Instantiator inst;
    return inst.Copy(source, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Instantiator inst;
    // The explicit pose is applied after placement, so there is no world position to keep.
    return inst.Copy(source, parent, false, &position, &rotation);
}

namespace detail {

Component* MatchingComponent(const GameObject& sourceRoot, const Component& component, GameObject& copyRoot) {
    std::vector<int> path;
    // Records sibling indices from the component's object up to the root, then replays them
    // backwards. For the second child of the root's first child the path is {1, 0}, walked as 0,
    // then 1.
    for (const Transform* t = &component.transform(); t && t != &sourceRoot.transform(); t = t->parent()) {
        path.push_back(t->GetSiblingIndex());
    }
    Transform* t = &copyRoot.transform();
    for (auto it = path.rbegin(); it != path.rend() && t; ++it) t = t->GetChild(*it);
    if (!t) return nullptr;
    const auto& src = component.gameObject().components();
    const auto& dst = t->gameObject().components();
    for (size_t i = 0; i < src.size() && i < dst.size(); ++i) {
        if (src[i].get() == &component) return dst[i].get();
    }
    return nullptr;
}

}  // namespace detail
}  // namespace engine
