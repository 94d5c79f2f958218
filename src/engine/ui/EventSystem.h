#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class FrameLoop;
class GameObject;
class Graphic;

/// Routes this frame's pointer events to the UI: the topmost raycast target under the
/// pointer (drawing order: later in the hierarchy is on top) and the handlers found from it
/// up its parents. Presses no UI takes go to the scene handler (a ray into the 3D scene);
/// presses the developer GUI wants go nowhere else.
class EventSystem {
  public:
    /// Adds the dispatch to FramePhase::PointerDispatch.
    static void Install(FrameLoop& loop);
    /// A layout pass, this frame's pointer events, then the selected object's per-frame update.
    static void ProcessFrame();
    /// One event (ProcessFrame walks Input::pointerEvents() through this).
    static void Dispatch(const PointerEvent& event);

    /// The switch for all UI input. Switching off releases a press in progress without a
    /// click. Presses keep going to the scene handler while it is off.
    static void SetInputEnabled(bool enabled);
    static bool inputEnabled();

    /// Whether the current pointer position is over a UI raycast target (or the developer GUI).
    static bool IsPointerOverGameObject();
    /// The topmost UI raycast target under a screen point, or null.
    static GameObject* Raycast(Vector2 screen);
    static Graphic* RaycastGraphic(Vector2 screen);

    /// Receives presses (and the moves and release of such a press) that no UI took.
    static void SetScenePointerHandler(std::function<void(PointerPhase, Vector2)> handler);
    /// Asked at each press: true when something drawn over the UI (the developer GUI) takes it.
    static void SetPointerCaptureQuery(std::function<bool(Vector2)> query);
    /// More takers of presses (an advert over the game), asked before the developer GUI's.
    static int AddPointerCaptureQuery(std::function<bool(Vector2)> query);
    static void RemovePointerCaptureQuery(int id);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    /// How far (screen pixels) a press moves before it becomes a drag and stops being a click.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);
};

}  // namespace engine
