/*
 * Builds the consent screen as two separate roots: an object carrying the controller and a canvas
 * holding everything visible. The canvas gets a backdrop, then a spinner, then the panel with its
 * text and two buttons, and the controller receives references to the parts it works with. Canvas
 * and panel are handed over inactive, so nothing shows until they are switched on.
 */
#include "scene/ui/ConsentScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "services/consent/ConsentController.h"

namespace scene {

using namespace ui;

namespace {

constexpr const char* BODY =
    "Plumbix shows adverts and counts how the game is played to keep it free. With your "
    "consent our advert and analytics partners may use data of this device to choose the "
    "adverts you see and to measure them. The privacy policy tells what is collected and how "
    "to change your mind.";

engine::GameObject* ConsentCanvas() {
    // Over the game's interface (10) and everything on it.
    engine::GameObject* root = RootCanvas("canvasConsent", 50);
    // The backdrop takes every press: nothing of the game behind it can be touched.
    AddTint(*Fill("backdrop", root->transform()), Hex("#20243A"));
    return root;
}

engine::GameObject* Spinner(engine::Transform& parent) {
    engine::GameObject* spinner = Place("loadingObj", parent, {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 180.f});
    AddImage(*spinner, Round(engine::Color(1.f, 1.f, 1.f, 0.9f), 180.f, "restart", 0.6f));
    return spinner;
}

// Returns the panel and passes its two buttons back through the pointers, which are written
// without a check and so must not be null.
engine::GameObject* Panel(engine::Transform& parent, engine::Button** privacy, engine::Button** accept) {
    engine::GameObject* safe = Fill("safeArea", parent);
    safe->AddComponent<engine::SafeArea>();
    engine::GameObject* panel =
        Place("panelConsent", safe->transform(), {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1180.f});
    // The function being defined hides the style helper of the same name, so the ui:: qualifier is
    // required here.
    AddImage(*panel, ui::Panel(engine::Color::White(), 56.f));
    engine::Transform& t = panel->transform();
    AddLabel(*Place("title", t, {0.5f, 1.f}, {0.f, -90.f}, {820.f, 120.f}), "Your privacy", 76,
             Hex("#20243A"));
    // Title and text are anchored to the panel's top edge, the buttons below to its bottom edge.
    // Changing the panel's height therefore widens or narrows the gap between text and buttons.
    engine::GameObject* body = Place("textConsent", t, {0.5f, 1.f}, {0.f, -240.f}, {820.f, 470.f});
    AddLabel(*body, BODY, 42, Hex("#3A3F55"), false, engine::TextAnchor::UpperLeft)->horizontalOverflow =
        engine::Text::HorizontalOverflow::Wrap;
    *privacy = PillButton("btnConsentURL", t, {0.5f, 0.f}, {0.f, 330.f}, {620.f, 130.f}, Hex(Palette::BLUE),
                          "Privacy policy", 50);
    *accept = PillButton("btnAccept", t, {0.5f, 0.f}, {0.f, 150.f}, {620.f, 140.f}, Hex(Palette::GREEN),
                         "Accept", 60);
    return panel;
}

}  // namespace

Korvo::ConsentController* BuildConsentScreen() {
    engine::GameObject* holder = engine::GameObject::Create("ConsentController");
    auto* consent = holder->AddComponent<Korvo::ConsentController>();
    engine::GameObject* canvas = ConsentCanvas();
    consent->canvasConsent = canvas;
    consent->loadingObj = Spinner(canvas->transform());
    engine::Button* privacy = nullptr;
    engine::Button* accept = nullptr;
    engine::GameObject* panel = Panel(canvas->transform(), &privacy, &accept);
    // The panel starts off but the spinner is left on, so activating the canvas alone shows the
    // spinner over the backdrop.
    panel->SetActive(false);
    consent->panelConsent = panel;
    consent->btnConsentURL = privacy;
    consent->btnAccept = accept;
    // The controller sits on its own object outside the canvas, so switching the canvas off does
    // not deactivate it.
    canvas->SetActive(false);
    return consent;
}

}  // namespace scene
