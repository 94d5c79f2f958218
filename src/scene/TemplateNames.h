#pragma once

/// Names of the parts inside the templates the scene builds; tools find the parts by them.
namespace TemplateNames {
constexpr const char* TUBE = "Tube";
constexpr const char* SPAWN = "Spawn";
constexpr const char* LEVEL_CAMERA = "LevelCamera";
constexpr const char* CHECK_LINE_PIVOT = "CheckLinePivot";  ///< only under diagonal lines
constexpr const char* CHECKER = "Checker";
constexpr const char* CHECK_LINE_2D = "CheckLine2D";
constexpr const char* CHECK_LINE_END = "CheckLineEnd";
constexpr const char* BALL_TRAIL = "Trail";
constexpr const char* BALL_BLUR = "BlurMotion";
}  // namespace TemplateNames
