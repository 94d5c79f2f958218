/*
 * Puts together the shop window and, separately, the slot page it is stocked from. BuildShop lays
 * out the backdrop, header, preview, tabs, two scroll views and two buttons, and stores in
 * PopupShop what changes later. The scroll views start empty: `pageItemPrefab` refers to a page
 * kept in the templates scene, and `contentBall` and `contentTheme` are the parents for the pages
 * of each tab. Listeners, prices' effects and the filling of slots are left to other code.
 */
#include "scene/ui/ShopBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "scene/ui/ShopPreviewBuilder.h"
#include "scene/ui/ThemeCardBuilder.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/shop/ControlBallShop.h"
#include "ui/shop/GroupItem.h"
#include "ui/shop/PopupShop.h"

namespace scene::ui {
namespace {
using engine::GameObject;
using engine::Vector2;
const Vector2 CENTRE{0.5f, 0.5f}, TOP{0.5f, 1.f};
// Page height, cell height, spacing and padding depend on each other: two rows take 8 + 300 + 24 +
// 300 + 8 = 640. Change them together.
const Vector2 PAGE_SIZE{960.f, 640.f};
const Vector2 CELL{296.f, 300.f};
constexpr const char* PAGE_TEMPLATE = "Shop Page";

// Creates the object in the templates scene instead of the active one, so the model page is not
// part of the visible interface. A null `parent` makes it a root there, where FindRoot can find
// it.
GameObject* TemplateUi(const std::string& name, GameObject* parent) {
    GameObject* go =
        engine::SceneManager::Templates().CreateObject(name, parent ? &parent->transform() : nullptr);
    engine::EnsureRectTransform(*go);
    return go;
}

// `margin` insets all four sides, and a negative one grows the rect past its parent: -6 makes the
// selection ring of a 296-wide slot 308 wide.
GameObject* TemplateFill(const std::string& name, GameObject& parent, float margin) {
    GameObject* go = TemplateUi(name, &parent);
    go->GetComponent<engine::RectTransform>()->Stretch({margin, margin}, {margin, margin});
    return go;
}

// Stacks the slot from back to front: body, icon, lock veil, selection ring. No size is set,
// because the page's grid gives every slot its cell size. The veil and the ring both start active,
// so code that fills a page has to set both for each slot.
Item* Slot(GameObject& page) {
    GameObject* slot = TemplateUi("item", &page);
    engine::SpriteDesc body = Panel(Hex("#E4EAF8"), 40.f, 10.f);  // pale theme cards stand out on it
    body.gradientTop = Hex("#F7F9FF");
    AddImage(*slot, body, true);
    auto* item = slot->AddComponent<Item>();
    item->btnItem = slot->AddComponent<engine::Button>();
    item->btnItem->colors.disabledColor = {1.f, 1.f, 1.f, 1.f};  // the lock says it, not a grey-out
    GameObject* icon = TemplateUi("iconItem", slot);
    auto* rect = icon->GetComponent<engine::RectTransform>();
    rect->SetAnchors(CENTRE, CENTRE);
    rect->SetPivot(CENTRE);
    rect->SetSizeDelta({220.f, 220.f});
    item->iconItem = icon->AddComponent<engine::Image>();
    item->iconItem->raycastTarget = false;
    // Icons of other proportions are fitted into the 220 square instead of being stretched.
    item->iconItem->preserveAspect = true;

    GameObject* locked = TemplateFill("Opacity", *slot, 0.f);
    // Uses the body's corner value of 40, so the veil does not stick out at the slot's corners.
    AddImage(*locked, Panel(engine::Color(0.12f, 0.16f, 0.35f, 0.62f), 40.f, 0.f), true)->raycastTarget =
        false;
    GameObject* lock = TemplateUi("lock", locked);
    auto* lockRect = lock->GetComponent<engine::RectTransform>();
    lockRect->SetAnchors(CENTRE, CENTRE);
    lockRect->SetSizeDelta({110.f, 110.f});
    AddImage(*lock, IconOnly("lock", engine::Color::White(), 110), false)->raycastTarget = false;
    item->Opacity = locked;

    GameObject* selected = TemplateFill("select", *slot, -6.f);
    // The clear fill leaves just the border visible, so the item still shows through the ring.
    engine::SpriteDesc ring = Panel(engine::Color::Clear(), 44.f, 0.f);
    ring.borderWidth = 12;
    ring.borderColor = Hex(Palette::GREEN);
    AddImage(*selected, ring, true)->raycastTarget = false;
    GameObject* check = TemplateUi("check", selected);
    auto* checkRect = check->GetComponent<engine::RectTransform>();
    checkRect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    checkRect->SetSizeDelta({84.f, 84.f});
    checkRect->SetAnchoredPosition({-20.f, -20.f});
    engine::SpriteDesc badge = Round(Hex(Palette::GREEN), 84.f, "check", 0.6f);
    badge.lipHeight = 4;
    AddImage(*check, badge, false)->raycastTarget = false;
    item->select = selected;
    return item;
}

// The page is made once and found again by name, so building the shop a second time reuses it
// instead of adding a duplicate root.
GroupItem* PageTemplate() {
    if (GameObject* built = engine::SceneManager::Templates().FindRoot(PAGE_TEMPLATE))
        return built->GetComponent<GroupItem>();
    GameObject* page = TemplateUi(PAGE_TEMPLATE, nullptr);
    page->GetComponent<engine::RectTransform>()->SetSizeDelta(PAGE_SIZE);
    auto* grid = page->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = CELL;
    grid->spacing = {24.f, 24.f};
    grid->columns = 3;
    grid->padding = {18.f, 18.f, 8.f, 8.f};
    auto* group = page->AddComponent<GroupItem>();
    // `items` follows child order, which is also the order the grid lays out. Three columns and
    // two rows hold six slots, so a larger SLOTS_PER_PAGE would need a taller page.
    for (int i = 0; i < PopupShop::SLOTS_PER_PAGE; ++i) group->items.emplace_back(Slot(*page));
    return group;
}

/// A page of the shop: a horizontal scroll view whose content grows with the grid pages.
GameObject* Page(engine::Transform& root, const std::string& name, engine::Ref<engine::Transform>& content) {
    // Both views are placed here at the same spot, so the tabs must show one and hide the other.
    GameObject* page = Place(name, root, CENTRE, {0.f, -330.f}, {1000.f, PAGE_SIZE.y + 20.f});
    GameObject* viewport = Fill("viewport", page->transform());
    viewport->AddComponent<engine::RectMask>()->padding = 12.f;
    AddTint(*viewport, engine::Color::Clear());  // catches the drags between slots
    GameObject* grids = engine::CreateUIObject("content", &viewport->transform());
    auto* rect = grids->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    // The pivot on the left edge keeps the start of the row fixed while fitted content grows to
    // the right.
    rect->SetPivot({0.f, 0.5f});
    rect->SetSizeDelta({PAGE_SIZE.x, 0.f});
    // Centres a page in the view, as 20 + 960 + 20 = 1000. With the spacing of 40 the second page
    // starts at 20 + 960 + 40 = 1020, just outside the view.
    rect->SetAnchoredPosition({20.f, 0.f});
    auto* row = grids->AddComponent<engine::HorizontalLayoutGroup>();
    row->fitContent = true;
    row->spacing = 40.f;
    row->childAlignment = {0.f, 0.5f};
    auto* scroll = page->AddComponent<engine::ScrollRect>();
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    scroll->content = rect;
    scroll->vertical = false;
    // Handed out separately because the returned object is the whole scroll view, while new pages
    // have to be parented to this inner row.
    content = &grids->transform();
    return page;
}

engine::SpritePtr TabSprite(const char* fill) {
    return engine::SpriteLibrary::Get(Bubbly(Hex(fill), 60.f));
}

void Header(PopupShop& shop, engine::Transform& root) {
    GameObject* band = Place("header", root, TOP, {0.f, -40.f}, {1040.f, 170.f});
    engine::GameObject* title = Place("title", band->transform(), CENTRE, {0.f, 0.f}, {500.f, 140.f});
    AddLabel(*title, "SHOP", 96)->raycastTarget = false;
    shop.buttonClose = RoundButton("btnClose", band->transform(), {0.f, 0.5f}, {10.f, 0.f}, 140.f,
                                   Hex(Palette::RED), "close");
    GameObject* gold = Place("goldShop", band->transform(), {1.f, 0.5f}, {-10.f, 0.f}, {300.f, 96.f});
    shop.txtNumberGold = GoldPill(*gold, nullptr);
    // GoldPill is given no name for its text, so the label is renamed here to match the field.
    shop.txtNumberGold->gameObject().name = "txtNumberGold";
}

// Prepares one sprite for the chosen tab and one for the other, so switching tabs is a change of
// sprite.
void Tabs(PopupShop& shop, engine::Transform& root) {
    shop.spTabSelect = TabSprite(Palette::ORANGE);
    shop.spTabDisable = TabSprite("#8E9CC4");
    shop.tabBall = PillButton("tabBall", root, CENTRE, {-235.f, 90.f}, {440.f, 140.f}, Hex(Palette::ORANGE),
                              "BALLS", 60);
    shop.tabTheme = PillButton("tabTheme", root, CENTRE, {235.f, 90.f}, {440.f, 140.f}, Hex(Palette::ORANGE),
                               "THEMES", 60);
    // The image colour multiplies the sprite, so it is set to white to let either tab sprite show
    // its own colours.
    for (engine::Button* tab : {shop.tabBall.Get(), shop.tabTheme.Get()})
        tab->gameObject().GetComponent<engine::Image>()->color = engine::Color::White();
}

// `x` is the coin's centre, and `name` goes to the label alone. At x -40 the coin ends at -5 and
// the label starts at 0, so the gap is 5 units at any `x`.
void CoinPrice(engine::Transform& button, const std::string& name, const std::string& text, float x) {
    GameObject* coin = Place("coin", button, CENTRE, {x, 8.f}, {70.f, 70.f});
    AddImage(*coin, IconOnly("coin", Hex(Palette::YELLOW), 70), false)->raycastTarget = false;
    GameObject* label = Place(name, button, CENTRE, {x + 115.f, 8.f}, {150.f, 90.f});
    AddLabel(*label, text, 56, engine::Color::White(), true, engine::TextAnchor::MiddleLeft)->raycastTarget =
        false;
}

// Both pills get an empty caption, since their content is made of separate children. The amounts
// come from PopupShop's constants, so the labels follow when those change.
void Buttons(PopupShop& shop, engine::Transform& root) {
    engine::Button* unlock = PillButton("btnUnlockRandom", root, CENTRE, {-250.f, -780.f}, {470.f, 170.f},
                                        Hex(Palette::ORANGE), "", 50);
    GameObject* what = Place("caption", unlock->transform(), CENTRE, {-95.f, 8.f}, {200.f, 90.f});
    AddLabel(*what, "RANDOM", 42)->raycastTarget = false;
    CoinPrice(unlock->transform(), "price", std::to_string(PopupShop::PRICE_UNLOCK), 60.f);
    shop.btnUnlockRandom = unlock;

    engine::Button* reward = PillButton("btnGoldReward", root, CENTRE, {250.f, -780.f}, {470.f, 170.f},
                                        Hex(Palette::GREEN), "", 50);
    // Marker and amount share one parent, so they can be swapped as a unit for the countdown,
    // which occupies the same area and starts hidden.
    GameObject* content = Fill("groupButtonReward", reward->transform());
    VideoMarker("rewardVideo", content->transform(), {-150.f, 8.f}, 88.f);
    CoinPrice(content->transform(), "amount", "+" + std::to_string(PopupShop::GOLD_REWARD), -40.f);
    shop.groupButtonReward = content;
    GameObject* wait = Place("txtDowntimeReward", reward->transform(), CENTRE, {0.f, 8.f}, {400.f, 110.f});
    shop.txtDowntimeReward = AddLabel(*wait, "05:00", 64);
    shop.txtDowntimeReward->raycastTarget = false;
    wait->SetActive(false);
    shop.btnGoldReward = reward;
}

// The clear blur is there under the name the popup base declares, while `bg` does the actual
// covering and stops presses from reaching the HUD.
void Backdrop(engine::Transform& root) {
    GameObject* blur = Fill(BasePopup::BLUR_NAME, root);
    AddTint(*blur, engine::Color::Clear());
    GameObject* bg = Fill("bg", root);
    engine::SpriteDesc d = Panel(Hex("#5B6FD8"), 0.f, 0.f);
    d.gradientTop = Hex("#8FB8FF");
    // The gradient runs only from top to bottom, so a narrow sprite can be stretched over the
    // screen without visible loss.
    d.width = 64;
    d.height = 256;
    AddImage(*bg, d, false)->raycastTarget = true;
}

void PreviewStage(PopupShop& shop, engine::Transform& root) {
    GameObject* stage = Place("previewStage", root, CENTRE, {0.f, 470.f}, {640.f, 580.f});
    engine::SpriteDesc glow = Panel(engine::Color(1.f, 1.f, 1.f, 0.22f), 80.f, 0.f);
    AddImage(*stage, glow, true)->raycastTarget = false;
    ControlBallShop* preview = BuildShopPreview(stage->transform());
    shop.controlBallPreview = preview;
}

}  // namespace

// From the screen's centre the rows stack without overlap: preview 760 to 180, tabs 160 to 20,
// pages 0 to -660, buttons -695 to -865. A taller row means moving its neighbours.
PopupShop* BuildShop(engine::Transform& group) {
    GameObject* root = Fill("PopupShop", group);
    auto* shop = root->AddComponent<PopupShop>();
    shop->valueBlur = 0.f;  // the shop's own backdrop covers the screen
    engine::Transform& t = root->transform();
    Backdrop(t);
    Header(*shop, t);
    PreviewStage(*shop, t);
    Tabs(*shop, t);
    shop->pageBall = Page(t, "pageBall", shop->contentBall);
    shop->pageTheme = Page(t, "pageTheme", shop->contentTheme);
    shop->pageItemPrefab = PageTemplate();
    Buttons(*shop, t);
    // Added last, so the unlock card covers the rest of the shop when it appears.
    shop->effectUnlockBall = BuildClaimCard(t, "effectUnlockBall", "UNLOCKED!", "NEW LOOK");
    root->SetActive(false);
    return shop;
}

}  // namespace scene::ui
