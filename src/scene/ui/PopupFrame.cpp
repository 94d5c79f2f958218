/*
 * Makes the hidden shell of a titled popup and leaves the rest to the caller, who adds the
 * behaviour to the root, the content to the card and a listener to the close button.
 */
#include "scene/ui/PopupFrame.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/popups/BasePopup.h"

namespace scene::ui {
namespace {
const engine::Vector2 CENTRE{0.5f, 0.5f};
constexpr float CLOSE_SIZE = 120.f;
}  // namespace

// Ribbon and title scale with the card: at a width of 900 they are 774 and 720 wide. `cardY` moves
// them and the close button too, as all are children of the card, while the backdrop stays put.
PopupFrame BuildPopupFrame(engine::Transform& parent, const std::string& name, const std::string& title,
                           engine::Vector2 cardSize, engine::Color ribbon, float cardY) {
    PopupFrame out;
    out.root = Fill(name, parent);
    engine::GameObject* blur = Fill(BasePopup::BLUR_NAME, out.root->transform());
    AddTint(*blur, {0.f, 0.f, 0.f, 0.f});  // faded in by the popup's show
    engine::GameObject* card = Place("card", out.root->transform(), CENTRE, {0.f, cardY}, cardSize);
    engine::SpriteDesc face = Panel(Hex(Palette::CREAM), 64.f, 30.f);
    face.borderWidth = 10;
    face.borderColor = engine::Color::White();
    // The card takes presses itself, so a touch between its widgets never reaches the backdrop.
    AddImage(*card, face, true)->raycastTarget = true;
    out.card = &card->transform();
    engine::GameObject* band =
        Place("ribbon", *out.card, {0.5f, 1.f}, {0.f, 70.f}, {cardSize.x * 0.86f, 150.f});
    AddImage(*band, Bubbly(ribbon, 50.f), true)->raycastTarget = false;
    engine::GameObject* text =
        Place("title", band->transform(), CENTRE, {0.f, 6.f}, {cardSize.x * 0.8f, 130.f});
    AddLabel(*text, title, 76)->raycastTarget = false;
    out.close =
        RoundButton("btnClose", *out.card, {1.f, 1.f}, {30.f, 30.f}, CLOSE_SIZE, Hex(Palette::RED), "close");
    out.root->SetActive(false);
    return out;
}

}  // namespace scene::ui
