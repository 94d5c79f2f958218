#pragma once
#include "engine/core/GameObject.h"
#include "scene/ArtLibrary.h"
#include "scene/BallTemplateDesc.h"
#include "util/JsonReader.h"

/// Builds a ball template in the template library: mesh, colliders, body, the Ball
/// behaviour with its authored fields, an inactive trail and an inactive blur emitter.
/// Unknown art names fail through the reader (at the member naming them).
class BallTemplateBuilder {
  public:
    static engine::GameObject* Build(const BallTemplateDesc& desc, const ArtLibrary& art,
                                     Korvo::JsonReader& reader);
};
