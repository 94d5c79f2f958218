#pragma once

namespace app {

/// Presses no UI takes are cast from the main camera into the scene; the collider hit (and
/// its body's object, when that is another one) gets OnMouseDown, and OnMouseUp when that
/// press is let go.
namespace ScenePointer {
void Install();
}

}  // namespace app
