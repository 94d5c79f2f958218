#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

/// A glass tube on a table with a pile of balls placed by hand, a 2D check line, two
/// lights (one with soft shadows) and a camera: the renderer on its own, for the sample,
/// the screenshot tests and the benchmark.
struct RenderDemo {
    struct Options {
        int balls = 60;
        bool shadows = true;
        bool skins = true;  ///< some balls striped or dotted
        /// Pure unlit colour of the 2D line (the screenshot test looks for it).
        Color lineColor{0.93f, 0.16f, 0.26f, 1.f};
        unsigned seed = 7;
    };
    GameObject* camera = nullptr;
    GameObject* keyLight = nullptr;
    GameObject* tube = nullptr;
    GameObject* line = nullptr;
    float tubeRadius = 1.3f;
    float tubeHeight = 4.6f;
    float lineHeight = 3.9f;

    static RenderDemo Build(const Options& options);
    /// Turns `t` to look at `target` from where it is.
    static void LookAt(Transform& t, const Vector3& target);
};

}  // namespace engine
