/*
 * Places a camera's picture in the UI drawing order by recording a camera batch instead of
 * triangles, and can move the camera's own viewport to match.
 */
#include "engine/ui/UICameraView.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMeshWriter.h"

namespace engine {

UICameraView::UICameraView() {
    raycastTarget = false;
}

void UICameraView::Populate(UIMeshWriter& out) {
    Camera* cam = camera.Get();
    if (!cam) return;
    const Rect r = rectTransform().ScreenRect();
    if (r.width <= 0 || r.height <= 0) return;
    if (matchCameraRect) {
        // Pixels become fractions of the screen: x = 480 on a 1920-pixel-wide screen gives 0.25.
        const float w = float(Input::screenWidth()), h = float(Input::screenHeight());
        cam->rect = {r.x / w, r.y / h, r.width / w, r.height / h};
    }
    out.list().AddCamera(cam, r, layers);
}

void UICameraView::VisitRefs(RefVisitor& visitor) {
    Graphic::VisitRefs(visitor);
    visitor(camera);
}

}  // namespace engine
