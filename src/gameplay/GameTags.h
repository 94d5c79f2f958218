#pragma once

/// Tags and layer names the gameplay code recognises scene objects by (authored on the
/// templates).
namespace GameTags {
constexpr const char* BALL = "Ball";
constexpr const char* CHECKER = "Checker";
constexpr const char* PLANE = "Plane";
}  // namespace GameTags

namespace GameLayers {
constexpr const char* CHECKER = "Checker";
constexpr const char* BALL_BLUR = "BallBlur";
}  // namespace GameLayers
