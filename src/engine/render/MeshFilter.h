#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh its object's MeshRenderer draws; swap `mesh` at any time.
class MeshFilter final : public Component {
  public:
    MeshPtr mesh;
};

}  // namespace engine
