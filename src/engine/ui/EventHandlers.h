#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// What a UI pointer handler is told. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  ///< since the previous event of this press
    Vector2 pressPosition{0, 0};
    Ref<GameObject> pointerCurrentRaycast;  ///< the topmost target under the pointer at Down / Up
    bool dragging = false;
    /// Still a click if released now (cleared when a drag starts).
    bool eligibleForClick = false;
    /// Cleared by a drag target that follows the pointer from the first move (sliders).
    bool useDragThreshold = true;
};

// Handlers are found by bubbling: the first component on the hit object or one of its
// parents that implements the interface (and is enabled on an active object) receives it.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
/// Sent to the object that took the Down, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
/// Press and release over the same handler, without a drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// At the press, on the object that would take a drag (a scroll view stops coasting).
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
/// Every frame while selected (keyboard for input fields).
class IUpdateSelectedHandler {
  public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

}  // namespace engine
