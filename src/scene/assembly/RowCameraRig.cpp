/*
 * Refits an orthographic camera to the row's screen rect on every LateUpdate, keeping the last
 * view while the rect is empty.
 */
#include "scene/assembly/RowCameraRig.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void RowCameraRig::Fit() {
    engine::Camera* cam = camera.Get();
    engine::RectTransform* rect = row.Get();
    if (!cam || !rect) return;
    const engine::Rect screen = rect->ScreenRect();
    if (screen.width <= 0 || screen.height <= 0) return;
    cam->orthographic = true;
    // Half the height: a 1080 x 300 rect at (0, 60) gives size 150 and centre (540, 210).
    cam->orthographicSize = 0.5f * screen.height;
    cam->nearClipPlane = 1.f;
    // Puts the interface's plane, z = 0, 1000 units ahead, about halfway through the clip range.
    cam->farClipPlane = 2.f * DEPTH;
    const engine::Vector3 centre(screen.x + 0.5f * screen.width, screen.y + 0.5f * screen.height, -DEPTH);
    cam->transform().SetPositionAndRotation(centre, engine::math::Identity());
}

void RowCameraRig::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(camera)(row);
}
