/*
 * Works out a camera pose that frames the tube between the button row and the HUD, unless the
 * level gives its own.
 */
#include "scene/LevelCameraPose.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

engine::Quaternion LevelCameraPose::LookRotation(const Vector3& direction) {
    const Vector3 z = glm::normalize(direction);
    Vector3 x = glm::cross(Vector3(0.f, 1.f, 0.f), z);
    // Looking straight up or down makes the cross product vanish, and normalizing it would divide
    // by zero.
    if (glm::length(x) < 1e-5f) x = Vector3(1.f, 0.f, 0.f);
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

LevelCameraPose LevelCameraPose::For(const LevelTemplateDesc& desc, const TubeGeometry& tube) {
    const float bottom = -0.1f;
    const float top = tube.rimY() + desc.spawnHeight + 0.5f;
    const float width = 2.f * tube.MaxHalfSize().x + 2.f * desc.tube.glassThickness + 0.3f;
    const float share = 1.f - BUTTON_ROW_SHARE - HUD_SHARE;
    // Takes the larger of the heights needed to fit the tube vertically and horizontally.
    const float visible = std::max((top - bottom) / share, width / (0.8f * ASPECT));
    const float distance = 0.5f * visible / std::tan(0.5f * desc.camera.fieldOfView * engine::math::DEG2RAD);
    const Vector3 rim = tube.RimCenter();
    const Vector3 lookAt =
        desc.camera.lookAt.value_or(Vector3(rim.x, bottom + (0.5f - BUTTON_ROW_SHARE) * visible, rim.z));
    const float pitch = PITCH * engine::math::DEG2RAD;
    const Vector3 position =
        desc.camera.position.value_or(lookAt + distance * Vector3(0.f, std::sin(pitch), -std::cos(pitch)));
    return {position, LookRotation(lookAt - position)};
}
