#include "scene/assembly/ScenePress.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScenePointer.h"

namespace scene {

void ScenePress::Install(uint32_t tapMask) {
    engine::EventSystem::SetScenePointerHandler(
        [tapMask](engine::PointerPhase phase, engine::Vector2 screen) {
            engine::Camera* camera = engine::Camera::main();
            if (!camera) return engine::ScenePointer::Handle(phase, screen);
            // The host's handler casts against what the camera draws: lend it the tap layers.
            const uint32_t drawn = camera->cullingMask;
            camera->cullingMask = tapMask;
            engine::ScenePointer::Handle(phase, screen);
            camera->cullingMask = drawn;
        });
}

}  // namespace scene
