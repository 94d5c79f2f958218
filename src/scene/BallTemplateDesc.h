#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/GameEnums.h"
#include "game/config/AssetRef.h"
#include "util/JsonReader.h"

/// One collider part of a ball in the ball's own space (before its scale); all parts sit
/// on the ball's root object.
struct BallColliderDesc {
    enum class Kind { Sphere, Capsule };
    Kind kind = Kind::Sphere;
    engine::Vector3 center{0.f};
    float radius = 0.5f;
    float height = 1.f;  ///< capsule, end to end
    int direction = 0;   ///< capsule axis: 0 x, 1 y, 2 z
};

struct BallTrailDesc {
    float time = 0.25f;
    float startWidth = 0.5f;
    float endWidth = 0.f;
    engine::Color color{1.f, 1.f, 1.f, 0.5f};
    std::string material;
};

struct BallBlurDesc {
    float lifetime = 0.1f;
    float rateOverDistance = 0.25f;
    int maxParticles = 64;
    std::string material;
};

/// A ball template as authored in a template file's "balls" list.
struct BallTemplateDesc {
    std::string name;
    BallSize size = BallSize::XL;
    float scale = 1.f;  ///< uniform local scale; the meshes and colliders are 1 across
    float mass = 1.f;
    float drag = 0.f;  ///< linear damping per second (0..1)
    float angularDrag = 0.05f;
    std::string material;
    std::string physicMaterial;
    std::string mesh;
    engine::Vector3 rotationStart{0.f};
    LayerMask tubeLayer;
    std::string layer = "Ball";
    TypeShape typeShape = TypeShape::Default;
    bool trailUsedScaleObj = true;
    std::vector<BallColliderDesc> colliders;
    std::optional<BallTrailDesc> trail;
    std::optional<BallBlurDesc> blur;

    static BallTemplateDesc Read(const nlohmann::json& j, Korvo::JsonReader& reader);
};
