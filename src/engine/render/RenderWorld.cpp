/*
 * Keeps one set of plain pointer lists per context, which renderers, cameras and lights join and
 * leave and the frame code walks; it neither owns nor deletes what it lists.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/context/Context.h"

namespace engine {
namespace {

struct World {
    std::vector<RenderComponent*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
};

World& W() {
    return ContextState<World>();
}

template <class T>
void AddUnique(std::vector<T*>& v, T* p) {
    // Adding a pointer twice changes nothing, so it keeps its first place.
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}

template <class T>
void Erase(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    // Erasing in place keeps the others in joining order, and an unlisted pointer is ignored.
    if (it != v.end()) v.erase(it);
}

}  // namespace

void RenderWorld::Add(RenderComponent* r) {
    AddUnique(W().renderers, r);
}
void RenderWorld::Remove(RenderComponent* r) {
    Erase(W().renderers, r);
}
void RenderWorld::Add(Camera* c) {
    AddUnique(W().cameras, c);
}
void RenderWorld::Remove(Camera* c) {
    Erase(W().cameras, c);
}
void RenderWorld::Add(Light* l) {
    AddUnique(W().lights, l);
}
void RenderWorld::Remove(Light* l) {
    Erase(W().lights, l);
}

// This is the live list, so copy it before running code that may add or remove renderers.
const std::vector<RenderComponent*>& RenderWorld::renderers() {
    return W().renderers;
}
const std::vector<Camera*>& RenderWorld::cameras() {
    return W().cameras;
}
const std::vector<Light*>& RenderWorld::lights() {
    return W().lights;
}

}  // namespace engine
