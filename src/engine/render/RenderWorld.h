#pragma once
#include <vector>

namespace engine {

class Camera;
class Light;
class RenderComponent;

/// Everything that currently takes part in drawing, in the order it joined. Components
/// add themselves when enabled on an active object and leave when disabled or destroyed.
class RenderWorld {
  public:
    static void Add(RenderComponent* r);
    static void Remove(RenderComponent* r);
    static void Add(Camera* c);
    static void Remove(Camera* c);
    static void Add(Light* l);
    static void Remove(Light* l);

    static const std::vector<RenderComponent*>& renderers();
    static const std::vector<Camera*>& cameras();
    static const std::vector<Light*>& lights();
};

}  // namespace engine
