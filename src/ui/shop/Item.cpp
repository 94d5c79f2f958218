/*
 * Draws one shop slot from the player profile and the shop data, and passes a tap on it up to the
 * PopupShop above it in the hierarchy. The slot keeps only its id, page type and state; locked and
 * selected are looked up again on each SetInfoItem call.
 */
#include "ui/shop/Item.h"

#include "gameplay/flow/ThemeSprites.h"
#include "ui/Shown.h"
#include "ui/shop/PopupShop.h"
#include "ui/shop/ShopPages.h"

void Item::Awake() {
    if (!btnItem) return;
    engine::Ref<Item> self = this;
    btnItem->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void Item::SetInfoItem(int id, TypeItemShop type) {
    idItem = id;
    typeItem = type;
    const ShopPage page = ShopPages::Of(type, Config().dataShop, PlayerData());
    // The key's presence alone means unlocked; the stored bool is not read.
    const bool unlocked = page.unlocked.count(id) > 0;
    if (iconItem) {
        iconItem->SetEnabled(true);
        iconItem->sprite = id >= 0 && size_t(id) < page.items.size()
                               ? ThemeSprites::Get(page.items[size_t(id)].icon)
                               : nullptr;
        if (iconItem->sprite) iconItem->SetNativeSize();
    }
    SetShown(select, id == page.selected);
    SetShown(Opacity, !unlocked);
    if (btnItem) {
        btnItem->SetEnabled(true);
        // The page's last id is a placeholder registered as unlocked, so it has to be excluded
        // here: of 8 items, id 7 shows no lock yet cannot be tapped.
        btnItem->SetInteractable(unlocked && id != page.Count() - 1);
    }
    m_StateObject = StateObject::Active;
}

void Item::DisableItem() {
    if (engine::Image* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(false);
    if (btnItem) btnItem->SetEnabled(false);
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
    // PopupShop::ReloadData redraws only Active slots, so this state keeps a filler blank.
    m_StateObject = StateObject::UnActive;
}

void Item::OnClick() {
    if (PopupShop* shop = gameObject().GetComponentInParent<PopupShop>()) shop->SelectItem(idItem, typeItem);
}

void Item::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(iconItem)(Opacity)(select)(btnItem);
}
