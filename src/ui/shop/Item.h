#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"

/// One slot of a shop grid: an item's picture, its locked overlay and its selected marker,
/// or a disabled filler after the last item.
class Item : public _BaseBehaviour {
  public:
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::GameObject> Opacity;  ///< the locked overlay
    engine::Ref<engine::GameObject> select;   ///< the selected marker
    int idItem = 0;
    TypeItemShop typeItem = TypeItemShop::Ball;
    engine::Ref<engine::Button> btnItem;

    StateObject stateObject() const { return m_StateObject; }

    void Awake() override;
    /// Draws item `id` of the page `type` from the profile and the shop data.
    void SetInfoItem(int id, TypeItemShop type);
    void DisableItem();

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void OnClick();

    StateObject m_StateObject = StateObject::Active;
};
