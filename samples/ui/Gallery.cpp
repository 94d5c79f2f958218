/*
 * Builds one screen that shows the UI widgets at work, laid out at fixed positions. Build makes
 * the canvas, a background that fills it and a safe area, then hands the safe area to one function
 * per card. These share a Gallery, which collects the widgets a caller may want to reach. The top
 * bar must come first, because it creates the status label that the listeners of later cards copy
 * a reference to and write their messages into. The developer overlay is optional and stands
 * outside the canvas.
 */
#include "Gallery.h"

#include <cstdio>
#include <string>

#include "Widgets.h"
#include "engine/gui/FpsDisplay.h"
#include "engine/gui/LogViewer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UICameraView.h"

using namespace engine;

namespace gallery {
namespace {

const Color INK = Hex("#34456B");
const Color GREEN = Hex("#45C46E");
const Color BLUE = Hex("#4C8DF6");
const Color ORANGE = Hex("#FF9B2F");
const Color PINK = Hex("#FF6F91");
const Color PURPLE = Hex("#9A6CFF");
const Color GREY = Hex("#AEB8C8");
const Color TRACK = Hex("#E4EAF3");

/// Listeners hold references, never pointers: the label may be gone when they run.
void Say(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Takes the canvas itself, not the safe area, so that the sky also covers the screen's edges.
void Background(Transform* root) {
    GameObject* bg = CreateUIObject("Background", root);
    bg->GetComponent<RectTransform>()->Stretch();
    SpriteDesc sky;
    // The gradient changes only from top to bottom, so a narrow picture is enough to stretch over
    // the whole width.
    sky.width = 8;
    sky.height = 256;
    sky.radius = 0;
    sky.fill = Hex("#DDF2FF");
    sky.gradientTop = Hex("#74C4F8");
    // A full-screen image would otherwise take pointer events meant for empty space.
    AddImage(bg, sky, true)->raycastTarget = false;
}

void TopBar(Transform* root, Gallery& g) {
    GameObject* title = Place("Title", root, 48, 36, 600, 80);
    Text* t = AddLabel(title, "UI Gallery", 64, Color::White(), true, TextAnchor::MiddleLeft);
    t->shadowColor = {0.1f, 0.3f, 0.55f, 0.35f};
    t->shadowOffset = {0, -4};
    GameObject* status = Place("Status", root, 50, 112, 640, 50);
    // The later cards copy this label into their listeners, so it has to be set before they are
    // built.
    g.status =
        AddLabel(status, "Tap, hold, drag and type", 34, Hex("#F4FAFF"), false, TextAnchor::MiddleLeft);

    GameObject* pill = Place("Gold", root, 700, 44, 330, 96);
    SpriteDesc d;
    d.width = d.height = 96;
    // Half the height of 96, which makes both ends of the pill full half circles.
    d.radius = 48;
    d.fill = {1, 1, 1, 0.92f};
    d.shadowBlur = 12;
    d.shadowOffset = {0, -4};
    d.shadowColor = {0.05f, 0.2f, 0.4f, 0.25f};
    AddImage(pill, d, true);
    GameObject* coin = Place("Coin", &pill->transform(), 10, 8, 80, 80);
    SpriteDesc c;
    c.shape = "none";
    c.width = c.height = 80;
    c.icon = "coin";
    c.iconColor = Hex("#FFC531");
    c.iconScale = 1.f;
    AddImage(coin, c, false);
    // Starts at 100, just past the coin, which ends at 10 + 80 = 90, and stops at 310, inside the
    // pill's 330.
    GameObject* amount = Place("Amount", &pill->transform(), 100, 0, 210, 96);
    AddLabel(amount, "1 250", 46, INK, true, TextAnchor::MiddleCenter);
}

void ButtonsCard(Transform* root, Gallery& g) {
    GameObject* card = Card(root, "Buttons", 190, 440);
    Transform* t = &card->transform();
    // The three large buttons are 290 wide and start 315 apart, at 40, 355 and 670, which leaves
    // gaps of 25.
    g.play = LabelButton(t, "Play", "Play", GREEN, 40, 110, 290, 130);
    // Listeners capture this copy, not `g`: they outlive this call, while `g` is a reference to a
    // local variable of Build.
    const Ref<Text> status = g.status;
    g.play->onClick.AddListener([status] { Say(status, "Play tapped"); });

    Button* holdButton = LabelButton(t, "Hold", "Hold me", BLUE, 355, 110, 290, 130);
    // A click reports only a finished tap; the trigger added beside the button tells the press and
    // the release apart.
    g.hold = holdButton->gameObject().AddComponent<EventTrigger>();
    // Depends on LabelButton naming its text child "Label"; renaming it there breaks this lookup.
    Text* holdLabel = holdButton->transform().Find("Label")->GetComponent<Text>();
    g.hold->onPointerDown.AddListener([status, holdLabel = Ref<Text>(holdLabel)] {
        Say(holdLabel, "Holding");
        Say(status, "Holding the blue button");
    });
    g.hold->onPointerUp.AddListener([status, holdLabel = Ref<Text>(holdLabel)] {
        Say(holdLabel, "Hold me");
        Say(status, "Let go");
    });

    g.locked = LabelButton(t, "Locked", "Locked", GREY, 670, 110, 290, 130);
    g.locked->SetInteractable(false);

    // Icons and fills are matched by position, and the loop below counts to 8, so an added icon
    // needs a colour and a new limit.
    const char* icons[] = {"play", "restart", "undo", "star", "gear", "lock", "close", "check"};
    const Color fills[] = {GREEN, ORANGE, BLUE, Hex("#FFC531"), PURPLE, GREY, PINK, GREEN};
    for (int i = 0; i < 8; ++i) {
        // Each button is 100 wide with a gap of 16. The last one starts at 44 + 7 * 116 = 856 and
        // ends at 956.
        Button* b = IconButton(t, icons[i], fills[i], 44 + float(i) * 116, 290, 100);
        // A string, so that the listener can join it to "Icon: "; two character pointers cannot be
        // added.
        const std::string name = icons[i];
        b->onClick.AddListener([status, name] { Say(status, "Icon: " + name); });
    }
}

void SliderCard(Transform* root, Gallery& g) {
    GameObject* card = Card(root, "Slider and progress", 650, 330);
    Transform* t = &card->transform();
    // Makes both bars of this card. With `handle` it is a slider the user can drag, without it a
    // display that only code changes. The lambda refers to locals of this function, so it must not
    // be kept beyond it.
    auto makeBar = [&](const char* name, float y, Color fill, bool handle) {
        GameObject* bar = Place(name, t, 44, y, 600, 44);
        SpriteDesc track;
        track.width = track.height = 52;
        // Half the bar's height of 44, so the ends are round.
        track.radius = 22;
        track.fill = TRACK;
        AddImage(bar, track, true);
        auto* s = bar->AddComponent<Slider>();
        // The parent stands for the full range and the fill for the part reached: at 0.7 the fill
        // covers 420 of the 600 units.
        GameObject* area = CreateUIObject("Fill Area", &bar->transform());
        area->GetComponent<RectTransform>()->Stretch();
        GameObject* f = CreateUIObject("Fill", &area->transform());
        f->GetComponent<RectTransform>()->Stretch();  // the slider moves the x anchors
        SpriteDesc fd;
        fd.width = fd.height = 52;
        fd.radius = 22;
        fd.fill = fill;
        fd.gradientTop = Lerp(fill, Color::White(), 0.25f);
        AddImage(f, fd, true)->raycastTarget = false;
        s->fillRect = f->GetComponent<RectTransform>();
        if (handle) {
            GameObject* hArea = CreateUIObject("Handle Area", &bar->transform());
            // Insets of 22 let the handle's centre travel 556 of the 600 units, so at either end
            // it sits on the centre of the bar's round cap and not on its tip.
            hArea->GetComponent<RectTransform>()->Stretch({22, 0}, {22, 0});
            GameObject* h = CreateUIObject("Handle", &hArea->transform());
            h->GetComponent<RectTransform>()->SetSizeDelta({72, 72});
            SpriteDesc hd;
            hd.shape = "circle";
            hd.width = hd.height = 72;
            hd.fill = Color::White();
            hd.borderWidth = 5;
            hd.borderColor = fill;
            hd.shadowBlur = 10;
            hd.shadowOffset = {0, -4};
            hd.shadowColor = {0.05f, 0.15f, 0.3f, 0.3f};
            AddImage(h, hd, false);
            s->handleRect = h->GetComponent<RectTransform>();
        } else {
            s->transition = Selectable::Transition::None;  // a display, not a control
            s->SetInteractable(false);
        }
        return s;
    };
    g.volume = makeBar("Volume", 150, GREEN, true);
    GameObject* vLabel = Place("Volume Label", t, 44, 96, 600, 44);
    Text* volumeText = AddLabel(vLabel, "", 32, INK, false, TextAnchor::MiddleLeft);
    // Adding 0.5 before the cast rounds to the nearest percent: 0.706 shows as 71%, where cutting
    // off the fraction would show 70%.
    g.volume->onValueChanged.AddListener(
        [volumeText](float v) { volumeText->text = "Volume " + std::to_string(int(v * 100 + 0.5f)) + "%"; });
    // Set after the listener is added, so that this change writes the first text into the label,
    // which was made empty.
    g.volume->SetValue(0.7f);

    g.progress = makeBar("Progress", 258, ORANGE, false);
    GameObject* pLabel = Place("Progress Label", t, 44, 206, 600, 44);
    Text* progressText = AddLabel(pLabel, "", 32, INK, false, TextAnchor::MiddleLeft);
    g.progress->onValueChanged.AddListener([progressText](float v) {
        progressText->text = "Level progress " + std::to_string(int(v * 100 + 0.5f)) + "%";
    });
    // Follows the listener for the same reason as the volume, and shows "Level progress 60%".
    g.progress->SetValue(0.6f);

    // A clock-hand timer: a filled ring over a grey one.
    GameObject* ring = Place("Timer", t, 760, 100, 190, 190);
    SpriteDesc back;
    back.shape = "circle";
    back.width = back.height = 190;
    back.fill = TRACK;
    AddImage(ring, back, false);
    GameObject* fill = CreateUIObject("Fill", &ring->transform());
    fill->GetComponent<RectTransform>()->Stretch();
    // A copy of the grey disc's description, so the two keep the same size and only the colours
    // differ.
    SpriteDesc front = back;
    front.fill = PINK;
    front.gradientTop = Hex("#FF9DB3");
    g.timer = AddImage(fill, front, false);
    g.timer->type = Image::Type::Filled;
    g.timer->fillMethod = Image::FillMethod::Radial360;
    // The ring starts filling at twelve o'clock; 0.6 covers 216 of its 360 degrees.
    g.timer->fillOrigin = Image::ORIGIN360_TOP;
    g.timer->fillAmount = 0.6f;
    g.timer->raycastTarget = false;
    // A white disc of 130 over one of 190 leaves a ring 30 wide. It is made after the fill so that
    // it covers the fill's middle.
    GameObject* hole = Centred("Hole", &ring->transform(), 0, 0, 130, 130);
    SpriteDesc inner = back;
    inner.width = inner.height = 130;
    inner.fill = Color::White();
    AddImage(hole, inner, false)->raycastTarget = false;
    // Fixed text that matches 0.6 of a minute. Nothing links it to fillAmount, so code that moves
    // the ring must change this label too.
    AddLabel(Centred("Seconds", &ring->transform(), 0, 0, 130, 130), "36s", 40, INK, true);
}

void InputCard(Transform* root, Gallery& g) {
    GameObject* card = Card(root, "Text input", 1000, 210);
    GameObject* box = Place("Name", &card->transform(), 40, 92, 920, 96);
    SpriteDesc d;
    d.width = d.height = 80;
    d.radius = 26;
    d.fill = Hex("#F6F9FD");
    d.borderWidth = 4;
    d.borderColor = Hex("#CFD9E8");
    // This image keeps its raycast target on, so a tap anywhere in the box can reach the input
    // field, not just one on the text.
    AddImage(box, d, true);
    g.name = box->AddComponent<InputField>();
    g.name->caretColor = BLUE;
    g.name->characterLimit = 24;
    GameObject* text = CreateUIObject("Text", &box->transform());
    text->GetComponent<RectTransform>()->Stretch({32, 0}, {32, 0});
    g.name->textComponent = AddLabel(text, "", 42, INK, false, TextAnchor::MiddleLeft);
    GameObject* hint = CreateUIObject("Placeholder", &box->transform());
    // The same insets as the typed text, so the hint and the first letter start at the same place.
    hint->GetComponent<RectTransform>()->Stretch({32, 0}, {32, 0});
    g.name->placeholder = AddLabel(hint, "Your name", 42, Hex("#A3AFC2"), false, TextAnchor::MiddleLeft);
    // Runs when editing ends, not on each key. Empty input gets its own message instead of a
    // greeting without a name.
    g.name->onEndEdit.AddListener([status = Ref<Text>(g.status)](const std::string& s) {
        Say(status, s.empty() ? "No name" : "Hello, " + s);
    });
}

void ShopCard(Transform* root, Gallery& g) {
    GameObject* card = Card(root, "Scroll view", 1230, 320);
    GameObject* view = Place("Shop", &card->transform(), 40, 96, 920, 210);
    // Clips the tiles to the view: the content is 1980 wide and the view 920, so 1060 units lie
    // outside at any time.
    view->AddComponent<RectMask>()->padding = 8;
    auto* hit = view->AddComponent<Image>();  // the whole view takes drags, gaps included
    // Nothing is drawn, but the image is still there to be hit by the pointer.
    hit->color = Color::Clear();
    g.shopView = view;
    g.shop = view->AddComponent<ScrollRect>();
    g.shop->vertical = false;
    // Ten tiles of 180, each followed by a gap of 20, less the gap after the last one. The tile
    // count and step must match the loop below.
    GameObject* content = Place("Content", &view->transform(), 0, 0, 10 * 200 - 20, 210);
    g.shop->content = content->GetComponent<RectTransform>();
    const Color balls[] = {PINK,           BLUE,           GREEN,          ORANGE,         PURPLE,
                           Hex("#2EC4B6"), Hex("#FFC531"), Hex("#FF7A45"), Hex("#5C7CFA"), Hex("#E64980")};
    for (int i = 0; i < 10; ++i) {
        GameObject* tile = Place("Item", &content->transform(), float(i) * 200, 6, 180, 196);
        SpriteDesc d;
        d.width = d.height = 96;
        d.radius = 30;
        d.fill = Hex("#F1F5FB");
        d.borderWidth = 4;
        d.borderColor = Hex("#DCE4F0");
        AddImage(tile, d, true);
        auto* b = tile->AddComponent<Button>();
        b->colors.fadeDuration = 0.08f;
        // The index is copied, so each tile keeps its own number; the message counts from 1, so
        // the first tile says "Skin 1".
        b->onClick.AddListener(
            [status = Ref<Text>(g.status), i] { Say(status, "Skin " + std::to_string(i + 1)); });
        GameObject* ball = Centred("Ball", &tile->transform(), 0, 12, 120, 120);
        SpriteDesc bd;
        bd.shape = "circle";
        bd.width = bd.height = 120;
        bd.fill = balls[i];
        bd.gradientTop = Lerp(balls[i], Color::White(), 0.35f);
        bd.shadowBlur = 8;
        bd.shadowOffset = {0, -5};
        bd.shadowColor = {0.05f, 0.15f, 0.3f, 0.25f};
        // Lets a tap on the ball reach the tile's button beneath it.
        AddImage(ball, bd, false)->raycastTarget = false;
        // The last four tiles, numbers 7 to 10, wear a lock. It is only a picture: their buttons
        // still answer taps.
        if (i >= 6) {
            // Offsets from the tile's centre. The lock reaches 52 + 28 = 80 sideways and 62 + 28 =
            // 90 vertically, inside the tile's half sizes of 90 and 98.
            GameObject* lock = Centred("Lock", &tile->transform(), 52, -62, 56, 56);
            SpriteDesc ld = Bubbly(INK, 28, 56, 56);
            ld.shape = "circle";
            ld.icon = "lock";
            ld.lipHeight = 0;
            AddImage(lock, ld, false)->raycastTarget = false;
        }
    }
}

void DisplayBallsCard(Transform* root, Gallery& g) {
    GameObject* card = Card(root, "3D inside the UI", 1570, 320);
    // These settings are shared, not the card's own, so any other lit object drawn with this
    // gallery takes the same ambient light.
    RenderSettings::ambientSkyColor() = {0.75f, 0.8f, 0.9f, 1.f};
    RenderSettings::ambientGroundColor() = {0.45f, 0.45f, 0.5f, 1.f};
    GameObject* lightObject = GameObject::Create("Display Light");
    lightObject->AddComponent<Light>()->intensity = 1.1f;
    lightObject->transform().SetRotation(math::Euler({40, 30, 0}));
    // Colours, counts and the loop below go together by position; a fourth ball needs an entry in
    // both arrays and room in `ballViews`.
    const Color colours[] = {Hex("#FF5C7A"), Hex("#FFC531"), Hex("#2EC4B6")};
    const int counts[] = {12, 8, 5};
    // A layer of the sample's own, drawn only by the display cameras.
    constexpr int layer = 8;
    Layers::SetName(layer, "Display");
    for (int i = 0; i < 3; ++i) {
        // The ball and its camera, far from anything else in the world.
        const Vector3 at(1000.f + float(i) * 10.f, 0, 0);
        GameObject* ball = GameObject::Create("Display Ball");
        // Must be the same layer as in the camera's mask below, or the ball vanishes from its
        // view.
        ball->layer = layer;
        ball->transform().SetPosition(at);
        ball->AddComponent<MeshFilter>()->mesh = MeshFactory::Sphere(0.5f, 32, 16);
        auto mat = std::make_shared<Material>(ShaderKind::Lit, "Display Ball");
        mat->SetColor(colours[i]);
        mat->SetFloat("_Glossiness", 0.8f);
        ball->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        GameObject* camObject = GameObject::Create("Display Camera");
        // An unturned camera looks along +z, so standing 3.2 behind the ball is enough to face it.
        camObject->transform().SetPosition(at + Vector3(0, 0, -3.2f));
        auto* cam = camObject->AddComponent<Camera>();
        cam->cullingMask = Layers::Bit(layer);
        // Clears depth but not colour, so the button already drawn behind the ball stays visible
        // around it.
        cam->clearFlags = CameraClearFlags::Depth;
        // At a distance of 3.2 this angle shows about 1.36 units: the ball, 1 unit across, fits
        // with a margin, and its neighbours 10 units away stay out of sight.
        cam->fieldOfView = 24.f;
        cam->SetEnabled(false);  // drawn only inside the UI

        GameObject* button = Place("Spawn", &card->transform(), 110 + float(i) * 290, 94, 200, 200);
        AddImage(button, Bubbly(Hex("#DDEBFF"), 44), true);
        button->AddComponent<EventTrigger>();
        GameObject* view = CreateUIObject("Ball View", &button->transform());
        view->GetComponent<RectTransform>()->Stretch({16, 24}, {16, 14});
        g.ballViews[size_t(i)] = view->AddComponent<UICameraView>();
        // The view draws through this camera even though the component is disabled, which keeps it
        // out of the normal frame.
        g.ballViews[size_t(i)]->camera = cam;
        // Made after the ball's view so that the number lies on top of the ball.
        GameObject* count = Place("Count", &button->transform(), 104, 118, 84, 60);
        Text* label = AddLabel(count, std::to_string(counts[i]), 44, INK, true, TextAnchor::MiddleRight);
        label->shadowColor = {1, 1, 1, 0.8f};
        label->shadowOffset = {0, -3};
    }
}

void DeveloperGui(Gallery& g) {
    GameObject* holder = GameObject::Create("Developer");
    // Added before the two messages below, so the viewer already exists when they are logged.
    g.log = holder->AddComponent<LogViewer>();
    g.fps = holder->AddComponent<FpsDisplay>();
    Log::Info("gallery: built every widget");
    Log::Warning("gallery: this is what a warning looks like");
    g.log->Show();
    g.fps->Show();
}

}  // namespace

Gallery Build(const Options& options) {
    Gallery g;
    g.canvas = CreateUIObject("Canvas");
    g.canvas->AddComponent<Canvas>();
    g.canvas->AddComponent<CanvasScaler>();
    // Given the canvas, while the cards get the safe area: the sky may run under a notch or a
    // rounded corner, the controls may not.
    Background(&g.canvas->transform());
    GameObject* safe = CreateUIObject("Safe Area", &g.canvas->transform());
    safe->AddComponent<SafeArea>();
    Transform* root = &safe->transform();
    TopBar(root, g);
    ButtonsCard(root, g);
    SliderCard(root, g);
    InputCard(root, g);
    ShopCard(root, g);
    DisplayBallsCard(root, g);
    // Without this option `g.log` and `g.fps` are never assigned here, so callers must check the
    // option before using them.
    if (options.devGui) DeveloperGui(g);
    return g;
}

}  // namespace gallery
