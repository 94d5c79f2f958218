#pragma once
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;

/// Presses no UI takes, sent into the 3D scene: a ray from the main camera through the
/// pointer onto the nearest collider (triggers included, layers the camera sees, never
/// "Ignore Raycast"). The object hit (its rigidbody's object when it has one) hears
/// OnMouseDown on its behaviours; the same object hears OnMouseUp at the release, wherever
/// it happens.
class ScenePointer {
  public:
    /// Becomes the EventSystem's scene pointer handler.
    static void Install();
    static void Handle(PointerPhase phase, Vector2 screen);
    /// The object a press at this screen point lands on, or null (no main camera, no hit).
    static GameObject* Pick(Vector2 screen);
};

}  // namespace engine
