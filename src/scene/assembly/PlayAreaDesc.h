#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "scene/ArtLibrary.h"

/// One directional light of a rig.
struct LightDesc {
    engine::Vector3 rotation{0.f};  ///< Euler degrees
    engine::Color color = engine::Color::White();
    float intensity = 1.f;
    engine::LightShadows shadows = engine::LightShadows::None;
    float shadowStrength = 0.75f;
};

/// One confetti burst a side may play; each side picks one of them per win.
struct ConfettiEmitterDesc {
    engine::Color colorMin = engine::Color::White(), colorMax = engine::Color::White();
    engine::Vector2 burst{60.f, 80.f};  ///< particle count, min and max
    engine::Vector2 lifetime{3.f, 3.f};
    engine::Vector2 speed{8.f, 8.f};
    engine::Vector2 size{0.15f, 0.15f};
    engine::Vector2 spin{0.f, 0.f};  ///< degrees per second
    float gravity = 0.5f;
    float coneAngle = 20.f;
    std::string mesh;  ///< empty: soft billboards
    std::string material;
};

struct ConfettiSideDesc {
    engine::Vector3 position{0.f};
    engine::Vector3 rotation{0.f};  ///< the cone opens along the rotated +z
};

/// The spawn-button row of the interface (canvas units of the 1080x1920 reference screen).
struct SpawnRowDesc {
    float height = 300.f;
    float bottom = 60.f;  ///< gap under the row
    float spacing = 36.f;
    engine::Vector2 buttonSize{230.f, 250.f};
    engine::SpritePtr buttonSprite;    ///< the first design
    engine::SpritePtr buttonSpriteV1;  ///< the second design (`isUIv1`)
    int countFontSize = 56;
    engine::Color countColor = engine::Color::Black();
    std::string ballLayer = "BallPreview";  ///< the layer only the row's camera draws
};

/// The authored surroundings of every level (assets/scene/play_area.json): the art they use,
/// the main camera, the table, both light rigs, the confetti and the spawn-button row.
struct PlayAreaDesc {
    static constexpr const char* FILE = "scene/play_area.json";

    ArtLibrary art;
    engine::Color backgroundColor{0.75f, 0.84f, 0.92f, 1.f};
    float backgroundDistance = 60.f;  ///< how far behind the tube the theme picture stands
    int backgroundLayer = -1;         ///< drawn only by the main camera
    uint32_t tapMask = 0;             ///< the layers a press into the scene can land on
    std::string ballPhysicMaterial;   ///< the templates' material the balls share

    engine::Vector3 tablePosition{0.f};
    engine::Vector3 tableSize{60.f, 1.f, 60.f};
    std::string tableMaterial;

    engine::Color ambientSky = engine::Color::White(), ambientGround = engine::Color::Black();
    std::vector<LightDesc> normalLights, shadowLights;

    ConfettiSideDesc confettiLeft, confettiRight;
    std::vector<ConfettiEmitterDesc> confetti;

    SpawnRowDesc spawnRow;

    /// Reads `assets`/scene/play_area.json; a FieldError names the file and member.
    static PlayAreaDesc Read(const std::filesystem::path& assets);
};
