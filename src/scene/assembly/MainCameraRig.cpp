/*
 * Copies the current level camera's pose and lens onto the main camera on every LateUpdate, then
 * refits the theme picture to the result. The background colour flows the other way, from the main
 * camera to the level's. Without a level camera nothing changes and the last view stays.
 */
#include "scene/assembly/MainCameraRig.h"

#include "gameplay/Level.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/ThemeBackdrop.h"

void MainCameraRig::Follow() {
    engine::Camera* self = gameObject().GetComponent<engine::Camera>();
    GamePlayGroup* play = group.Get();
    Level* level = play ? play->currentLevel.Get() : nullptr;
    engine::Camera* levelCam = level ? level->levelCam.Get() : nullptr;
    if (!self || !levelCam) return;
    const engine::Transform& from = levelCam->transform();
    transform().SetPositionAndRotation(from.position(), from.rotation());
    self->fieldOfView = levelCam->fieldOfView;
    self->nearClipPlane = levelCam->nearClipPlane;
    self->farClipPlane = levelCam->farClipPlane;
    self->orthographic = levelCam->orthographic;
    self->orthographicSize = levelCam->orthographicSize;
    // The default theme is the level camera's own clear colour: the play area's sky.
    levelCam->backgroundColor = self->backgroundColor;
    const bool covered = levelCam->clearFlags == engine::CameraClearFlags::SolidColor;
    // A level camera that clears to a solid colour would paint over this camera's picture, so
    // nothing is drawn; otherwise the stored mask comes back.
    self->cullingMask = covered ? 0u : backgroundMask;
    if (ThemeBackdrop* b = backdrop.Get()) b->Fit(*self);
}

void MainCameraRig::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(group)(backdrop);
}
