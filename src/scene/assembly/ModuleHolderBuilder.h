#pragma once

namespace scene {

/// The persistent holder of the developer modules: the developer menu with its log viewer
/// and frame-rate display. A holder left from an earlier load keeps its place.
void BuildModuleHolder();

}  // namespace scene
