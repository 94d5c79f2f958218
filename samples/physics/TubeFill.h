#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace tubefill {

class BallDropper;
class CheckLine;

// The tube the balls fill: the physics walls' inner faces and the glass's inner faces meet.
constexpr int WALL_SIDES = 12;
constexpr float INNER_RADIUS = 1.2f;
constexpr float TUBE_HEIGHT = 7.f;
constexpr float LINE_HEIGHT = 6.f;
/// Physics walls are thick (deep piles push balls through thin ones); the glass is thin.
constexpr float WALL_THICKNESS = 0.5f;
constexpr float GLASS_THICKNESS = 0.08f;
constexpr float DROP_HEIGHT = TUBE_HEIGHT + 1.f;

/// A glass tube on a table under a camera and two lights, its check line, and the dropper
/// filling it; keys on the controls object (see FillControls).
struct TubeFill {
    struct Options {
        int balls = 150;
        unsigned seed = 1;
    };
    engine::GameObject* camera = nullptr;
    BallDropper* dropper = nullptr;
    CheckLine* line = nullptr;

    static TubeFill Build(const Options& options);
};

}  // namespace tubefill
