#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

/// The root of a UI drawn over the 3D frame (screen-space overlay). Its object's rect
/// covers the screen in canvas units (screen pixels / scaleFactor, the scale coming from a
/// CanvasScaler beside it); world positions under it are screen pixels, origin bottom-left.
/// A root canvas sits at the scene root. Canvases draw by sortingOrder, then hierarchy order;
/// a Canvas below another canvas is an ordinary part of it.
class Canvas final : public Component {
  public:
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The canvas's size in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    /// Follows the screen size (every rect query of the canvas calls it).
    void Refresh();

    /// Enabled root canvases on active objects, in drawing order (last is on top).
    static std::vector<Canvas*> RootCanvases();
    /// The same into `out`, whose room is kept (the frame's layout allocates nothing).
    static void RootCanvases(std::vector<Canvas*>& out);
    /// Lays out every canvas now (positions read right after building a layout).
    static void ForceUpdateCanvases();

    /// The part of the screen not covered by notches and rounded corners, in screen pixels.
    /// The whole screen unless the window reports one.
    static Rect safeArea();
    static void SetSafeArea(const Rect& pixels);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_registered = false;
    int m_screenW = -1;
    int m_screenH = -1;
    float m_scale = 0.f;
};

}  // namespace engine
