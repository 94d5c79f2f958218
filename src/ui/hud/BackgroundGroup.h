#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"

/// The screen's background: the default background object or a theme's picture.
class BackgroundGroup : public _BaseBehaviour, public IGroup {
  public:
    engine::Ref<engine::Image> m_ImgBg;
    engine::Ref<engine::GameObject> m_BgObj;

    void LocateGroup() override;
    /// The default background when `isDefault`, else `sprite` in the picture.
    void SetTheme(bool isDefault, engine::SpritePtr sprite);

    void VisitRefs(engine::RefVisitor& visitor) override;
};
