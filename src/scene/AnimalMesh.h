#pragma once
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

/// Friendly animal heads about the size of a ball, parts tinted by vertex colours.
namespace AnimalMesh {

/// A head that fits a ball of `radius`, facing -z: "bear", "cat", "pig", "frog", "chick".
/// Null for an unknown name.
engine::MeshPtr Build(const std::string& kind, float radius = 0.5f);
const std::vector<std::string>& Kinds();

}  // namespace AnimalMesh
