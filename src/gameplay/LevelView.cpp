// The level's cameras and the HUD buttons it places over the 3D scene.
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/time/Log.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Checker.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"
#include "gameplay/SceneLinks.h"

using engine::Camera;
using engine::CameraClearFlags;

// The copy becomes a child of the level's transform. levelCam is dereferenced unchecked, so a
// caller must have tested it first, as InitCameras does.
engine::Camera* Level::CopyLevelCamera() {
    Camera* copy = engine::Instantiate(*levelCam, &transform());
    const engine::Transform& from = levelCam->transform();
    // These are local values, so the copy lines up with levelCam only where levelCam's own parent
    // frame matches the level's transform.
    copy->transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    copy->transform().SetLocalScale(from.localScale());
    return copy;
}

// In high-render mode the tube, the line and the balls get cameras of their own, drawn in
// that order, so balls show over the line and the line over the tube. The blur camera
// always draws the ghost balls over everything.
void Level::InitCameras() {
    Camera* cam = levelCam.Get();
    if (!cam) {
        engine::Log::Error("Level '" + gameObject().name + "' has no level camera");
        return;
    }
    const GameConfig& config = Config();
    cam->gameObject().SetActive(true);
    // -2 serves the single-camera mode. High-render mode moves this camera back to -3, below the
    // line at -2 and the balls at -1.
    cam->depth = -2.f;
    cam->cullingMask = config.maskNormal.value;
    if (Game().isBallHighRender) {
        cam->depth = -3.f;
        ballCam = CopyLevelCamera();
        camChecker = CopyLevelCamera();
        cam->cullingMask = config.maskCamTube.value;
        ballCam->cullingMask = config.maskCamBall.value;
        camChecker->cullingMask = config.maskCamChecker.value;
        ballCam->depth = -1.f;
        camChecker->depth = -2.f;
        // Clearing depth alone keeps the colours drawn by the cameras before it and lets the balls
        // cover the line at whatever distance. A full clear would wipe the tube.
        ballCam->clearFlags = CameraClearFlags::Depth;
        camChecker->clearFlags = CameraClearFlags::Depth;
        const int checkerLayer = engine::Layers::NameToLayer(GameLayers::CHECKER);
        Checker* checker = GetChecker();
        if (checker && checkerLayer >= 0) checker->gameObject().layer = checkerLayer;
    }
    // Made in both modes and stored in no member here; it stays on as a child of the level. Each
    // call to InitCameras adds new copies and removes no earlier ones.
    Camera* blur = CopyLevelCamera();
    blur->depth = BLUR_CAMERA_DEPTH;
    blur->clearFlags = CameraClearFlags::Depth;
    blur->cullingMask = config.maskCamBallBlur.value;
    blur->farClipPlane = BLUR_CAMERA_FAR;
}

engine::Vector2 Level::GetObjectGameScreenPos(const engine::Camera& cam, const engine::Transform& t) {
    // The third component is dropped, so callers can't tell a point behind the camera from one in
    // front.
    const engine::Vector3 screen = cam.WorldToScreenPoint(t.position());
    return {screen.x, screen.y};
}

// The canvas maps screen pixels itself, so the UI camera is only kept for the callers' sake.
engine::Vector2 Level::ScreenPosToLocalPos(const engine::Camera* uiCam,
                                           const engine::RectTransform& parentRectT,
                                           engine::Vector2 screenPos) {
    (void)uiCam;
    // The conversion's outcome isn't checked; if it leaves this untouched, the caller gets (0, 0).
    engine::Vector2 local{0.f};
    parentRectT.ScreenPointToLocal(screenPos, local);
    return local;
}

void Level::SetPosRaiseCheckLineBtn() {
    ILevelHud* hud = SceneLinks::LevelHud();
    Checker* checker = GetChecker();
    engine::RectTransform* area = hud ? hud->HudRect() : nullptr;
    engine::RectTransform* button = hud ? hud->RaiseCheckLineButton() : nullptr;
    if (!area || !button || !checker || !levelCam) return;
    const engine::Vector2 screen = GetObjectGameScreenPos(*levelCam, checker->transform());
    const engine::Vector2 local = ScreenPosToLocalPos(Camera::main(), *area, screen);
    // Only the height follows the checker; the button keeps the x it had.
    button->SetAnchoredPosition({button->anchoredPosition().x, local.y});
}

void Level::SetPosRemoveRangeBall(engine::Transform& ballRemove) {
    ILevelHud* hud = SceneLinks::LevelHud();
    engine::RectTransform* area = hud ? hud->HudRect() : nullptr;
    engine::RectTransform* button = hud ? hud->RemoveRangeButton() : nullptr;
    if (!area || !button || !levelCam) return;
    const engine::Vector2 screen = GetObjectGameScreenPos(*levelCam, ballRemove);
    button->SetAnchoredPosition(ScreenPosToLocalPos(Camera::main(), *area, screen));
    // Shown after the move, so a hidden button does not first appear at the previous ball's place.
    // The early return above leaves its visibility as it was.
    button->gameObject().SetActive(true);
}

void Level::HideRemoveRangeButton() {
    ILevelHud* hud = SceneLinks::LevelHud();
    if (engine::RectTransform* button = hud ? hud->RemoveRangeButton() : nullptr)
        button->gameObject().SetActive(false);
}
