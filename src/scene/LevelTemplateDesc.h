#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "util/JsonReader.h"

/// The tube's inner outline seen from above, before a ring's scale.
struct TubeSectionDesc {
    enum class Shape { Round, Polygon, Rect };
    Shape shape = Shape::Round;
    int sides = 24;        ///< round and polygon
    float width = 2.4f;    ///< inner size along x
    float depth = 2.4f;    ///< inner size along z
    float corner = 0.3f;   ///< rect: corner radius
    float rotation = 0.f;  ///< polygon: degrees about y
};

/// The section's scale and centre at one height; the tube runs straight between rings.
struct TubeRingDesc {
    float y = 0.f;  ///< above the inner floor
    float scaleX = 1.f;
    float scaleZ = 1.f;
    float offsetX = 0.f;
    float offsetZ = 0.f;
};

/// A shelf sticking out of the wall into the tube.
struct TubeLedgeDesc {
    float y = 1.f;        ///< top of the shelf above the inner floor
    float angle = 0.f;    ///< direction from the axis in degrees (0 = +x, 90 = +z)
    float width = 0.8f;   ///< along the wall
    float depth = 0.35f;  ///< how far it reaches in from the wall
    float thickness = 0.12f;
    float tilt = 0.f;  ///< degrees the shelf slopes down towards the axis
};

struct TubeDesc {
    TubeSectionDesc section;
    std::vector<TubeRingDesc> rings;  ///< at least two, rising y; the last y is the rim
    float floor = 0.15f;              ///< inner floor above the table
    float wallThickness = 0.4f;       ///< colliders, outward
    float floorThickness = 0.6f;      ///< collider below the inner floor
    float glassThickness = 0.08f;     ///< drawn
    std::vector<TubeLedgeDesc> ledges;
    std::string material;
    std::string rimMaterial;  ///< the bead along the top of the glass; none when empty
    std::string physicMaterial;
    std::string layer = "Tube";

    float height() const { return rings.back().y; }
};

struct CheckLineDesc {
    float height = 5.f;  ///< above the inner floor
    float thickness = 0.08f;
    float tilt = 0.f;  ///< degrees about z (a diagonal line)
    float timeDelay = 1.f;
    float timeSpeed = 30.f;
    std::string materialBlack;
    std::string materialRed;
    std::string sprite;
};

struct LevelCameraDesc {
    float fieldOfView = 40.f;
    std::optional<engine::Vector3> position;  ///< default: framed from the tube's size
    std::optional<engine::Vector3> lookAt;
};

/// A level template as authored in a template file's "levels" list (after "extends").
struct LevelTemplateDesc {
    std::string name;
    TubeDesc tube;
    float spawnHeight = 0.8f;  ///< spawn point above the rim's centre
    LevelCameraDesc camera;
    CheckLineDesc checkLine;
    std::optional<float> lineEndHeight;  ///< the line-down descent's end, above the inner floor
    std::string lineEndSprite;

    static LevelTemplateDesc Read(const nlohmann::json& j, Korvo::JsonReader& reader);
};
