#pragma once

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class ILayoutController;
class RectMask;
class RectTransform;

/// What a component is to the UI's per-frame walk. Found once per component and kept by
/// its identity (slot and generation, never reused), since casting every component of every
/// UI object each frame costs more than the drawing.
struct ComponentRole {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    ILayoutController* layout = nullptr;
};

const ComponentRole& RoleOf(Component& component);

}  // namespace engine
