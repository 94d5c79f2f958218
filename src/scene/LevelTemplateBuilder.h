#pragma once
#include "engine/core/GameObject.h"
#include "scene/ArtLibrary.h"
#include "scene/LevelTemplateDesc.h"
#include "util/JsonReader.h"

/// Builds a level template in the template library: the Level root with its check line
/// (first child), the glass tube with its wall colliders on the tube layer, the spawn point,
/// the (inactive) level camera and the (inactive) end marker of the line's descent.
class LevelTemplateBuilder {
  public:
    static engine::GameObject* Build(const LevelTemplateDesc& desc, const ArtLibrary& art,
                                     Korvo::JsonReader& reader);
};
