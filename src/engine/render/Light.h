#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

/// A directional light shining along its transform's +z. The first enabled light with
/// shadows casts the one shadow map of the frame.
class Light final : public Component {
  public:
    Light() = default;
    Light(const Light& other);
    ~Light() override;

    Color color = Color::White();
    float intensity = 1.f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 0.75f;  ///< 0 no darkening, 1 black

    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_registered = false;
};

/// Scene-wide lighting that is not a light: the ambient colours (a sky above, a ground below).
struct RenderSettings {
    static Color& ambientSkyColor();
    static Color& ambientGroundColor();
};

}  // namespace engine
