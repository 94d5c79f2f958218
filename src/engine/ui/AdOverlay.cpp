/*
 * Draws test adverts over the screen and takes the player's input while a full-screen one is up.
 * The attached networks sit in a list in the context's state, and presses, drawing and text
 * queries ask them in attachment order and use the first that answers. Install registers a pointer
 * query, a keyboard query and a renderer overlay, whose ids stay in the same state for Uninstall
 * to remove. Both the drawing and the press test take their rectangles from LayoutFor, so the
 * close button reacts where it is drawn.
 */
#include "engine/ui/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>

#include "engine/context/Context.h"
#include "engine/input/KeyboardCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRenderer.h"

namespace engine {
namespace {

// What the banner's picture was built for: a still banner is not laid out again every frame.
struct BannerKey {
    // A size of -1 matches no real screen, so a default key forces the next banner to be built.
    int width = -1, height = -1;
    std::optional<AdColor> background;
    bool operator==(const BannerKey&) const = default;
};

// The networks are not owned, hence the need to detach one before it is destroyed. An id of 0
// means that hook is not registered. The draw list outlives the frame so that an unchanged banner
// can be drawn again from it.
struct State {
    std::vector<AdNetwork*> networks;
    BannerKey built;
    int overlayId = 0;
    int captureId = 0;
    int keysId = 0;
    UIDrawList list;
};

State& S() {
    return ContextState<State>();
}

const Color BACKDROP{0.06f, 0.07f, 0.10f, 0.97f};
const Color MARK{1.f, 0.80f, 0.10f, 1.f};  // the "TEST AD" badge
const Color INK{0.10f, 0.10f, 0.12f, 1.f};
const Color PAPER{1.f, 1.f, 1.f, 1.f};
const Color DIM{0.55f, 0.57f, 0.62f, 1.f};

// The advertised game's colour, the same for a title on every frame.
Color PosterColor(const std::string& title) {
    const std::size_t h = std::hash<std::string>{}(title);
    const float hue = float(h % 360) / 360.f;
    // Each channel swings by 0.35 around 0.45 and so stays between 0.10 and 0.80; the shifts set
    // the three about a third of a turn apart. Hue 0 gives red 0.80 and green and blue about 0.28.
    auto channel = [hue](float shift) { return 0.45f + 0.35f * std::cos(6.2831853f * (hue + shift)); };
    return {channel(0.f), channel(0.33f), channel(0.67f), 1.f};
}

void Quad(UIDrawList& out, const Rect& r, const Color& c) {
    // With a white texture the vertex colour alone decides the fill.
    out.SetTexture(Texture::White());
    const uint32_t a = out.AddVertex({r.x, r.y}, {0, 0}, c);
    const uint32_t b = out.AddVertex({r.x, r.yMax()}, {0, 1}, c);
    const uint32_t d = out.AddVertex({r.xMax(), r.yMax()}, {1, 1}, c);
    const uint32_t e = out.AddVertex({r.xMax(), r.y}, {1, 0}, c);
    out.AddTriangle(a, b, d);
    out.AddTriangle(a, d, e);
}

void Label(UIDrawList& out, const std::string& text, const Rect& r, float pixels, const Color& c,
           TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = false) {
    std::shared_ptr<Font> font = Font::Default(bold);
    // Empty text draws nothing, which lets callers pass an empty status line without a check.
    if (!font || text.empty()) return;
    TextSettings s;
    // The size is cut to whole pixels and held at 8 or more: 16 units at 0.4 pixels per unit is
    // 6.4, cut to 6 and raised to 8.
    s.pixelSize = std::max(8, int(pixels));
    s.rect = r;
    s.alignment = anchor;
    for (const LaidGlyph& g : LayoutText(*font, text, s).glyphs) {
        const Rect uv = g.region.uv();
        // Each glyph's region names its own texture, so it is set per glyph rather than once for
        // the text.
        out.SetTexture(g.region.texture);
        const Rect& q = g.quad;
        const uint32_t a = out.AddVertex({q.x, q.y}, {uv.x, uv.y}, c);
        const uint32_t b = out.AddVertex({q.x, q.yMax()}, {uv.x, uv.yMax()}, c);
        const uint32_t d = out.AddVertex({q.xMax(), q.yMax()}, {uv.xMax(), uv.yMax()}, c);
        const uint32_t e = out.AddVertex({q.xMax(), q.y}, {uv.xMax(), uv.y}, c);
        out.AddTriangle(a, b, d);
        out.AddTriangle(a, d, e);
    }
}

std::string Seconds(double remaining) {
    // Rounds up, so 4.2 shows as 5 and 0.3 as 1; the count reaches 0 when no time is left.
    return std::to_string(int(std::ceil(remaining)));
}

// The words of a full-screen advert, top to bottom: badge, status, title, call to action,
// close button.
std::vector<std::string> FullscreenTexts(const ShownAd& ad) {
    // BuildFullscreen picks these strings by index, so their order and number must stay in step
    // with it.
    const bool rewarded = ad.format == AdFormat::Rewarded;
    std::string status;
    if (rewarded) {
        status = ad.rewardEarned ? "Reward earned" : "Reward in " + Seconds(ad.secondsRemaining) + " s";
    } else {
        status = ad.canClose ? "" : "Advert ends in " + Seconds(ad.secondsRemaining) + " s";
    }
    std::string close = ad.canClose ? "Close" : Seconds(ad.secondsRemaining);
    // Overrides the choice above: until the reward is earned, a rewarded advert shows this label
    // in place of the countdown.
    if (rewarded && !ad.rewardEarned) close = "Close (no reward)";
    return {"TEST AD", status, ad.title, "Install", close};
}

void BuildFullscreen(UIDrawList& out, const AdOverlay::Layout& l, const ShownAd& ad) {
    const std::vector<std::string> t = FullscreenTexts(ad);
    const float u = l.unit;
    Quad(out, l.screen, BACKDROP);
    // Pinned to the top-left corner: on a 540 x 960 screen the unit is 1 and the badge spans x 20
    // to 150 and y 896 to 940.
    const Rect badge{l.screen.x + 20 * u, l.screen.yMax() - 64 * u, 130 * u, 44 * u};
    Quad(out, badge, MARK);
    Label(out, t[0], badge, 24 * u, INK, TextAnchor::MiddleCenter, true);
    Label(out, t[1], {badge.x, badge.y - 48 * u, l.screen.width - 40 * u, 40 * u}, 24 * u, PAPER,
          TextAnchor::MiddleLeft);
    Quad(out, l.card, PosterColor(ad.title));
    Label(out, t[2], {l.card.x, l.card.y + l.card.height * 0.35f, l.card.width, l.card.height * 0.3f}, 44 * u,
          PAPER, TextAnchor::MiddleCenter, true);
    Label(out, "A game advertised by the test network", {l.card.x, l.card.y + 30 * u, l.card.width, 40 * u},
          20 * u, PAPER);
    Quad(out, l.cta, MARK);
    Label(out, t[3], l.cta, 30 * u, INK, TextAnchor::MiddleCenter, true);
    // The button stays dim until the network allows closing, the same flag that switches an
    // interstitial's label to "Close".
    Quad(out, l.close, ad.canClose ? PAPER : DIM);
    Label(out, t[4], l.close, 20 * u, INK, TextAnchor::MiddleCenter, true);
}

void BuildBanner(UIDrawList& out, const AdOverlay::Layout& l, const AdColor& background) {
    const float u = l.unit;
    // Scales channels from 0-255 to 0-1 and fixes alpha at 1, so the strip is opaque.
    Quad(out, l.banner, {background.r / 255.f, background.g / 255.f, background.b / 255.f, 1});
    const Rect badge{l.banner.x + 8 * u, l.banner.y + 8 * u, 84 * u, l.banner.height - 16 * u};
    Quad(out, badge, MARK);
    Label(out, "TEST AD", badge, 16 * u, INK, TextAnchor::MiddleCenter, true);
    Label(out, "Banner of the test advert network",
          {badge.xMax() + 12 * u, l.banner.y, 400 * u, l.banner.height}, 18 * u, INK, TextAnchor::MiddleLeft);
}

bool AnyShowing() {
    for (AdNetwork* network : S().networks) {
        if (network->IsShowing()) return true;
    }
    return false;
}

// Asks for the bottom-centre position alone and yields the banner's background colour; an empty
// result means no banner is visible there.
std::optional<AdColor> VisibleBanner() {
    for (AdNetwork* network : S().networks) {
        if (std::optional<AdColor> shown = network->ShownBanner(BannerPosition::BottomCenter)) return shown;
    }
    return std::nullopt;
}

}  // namespace

AdOverlay::Layout AdOverlay::LayoutFor(int width, int height, float bannerHeight) {
    Layout l;
    const float w = float(width), h = float(height);
    // Measuring by the shorter side keeps sizes alike in portrait and landscape. At 1080 x 1920
    // the unit is 2, so the close button is 460 x 88 pixels at (580, 1792), while the card runs
    // from y 480 to 1536, its place and height being fractions of the screen.
    l.unit = std::min(w, h) / 540.f;
    const float u = l.unit;
    l.screen = {0, 0, w, h};
    l.close = {w - 20 * u - 230 * u, h - 64 * u, 230 * u, 44 * u};
    l.card = {30 * u, h * 0.25f, w - 60 * u, h * 0.55f};
    l.cta = {w * 0.5f - 140 * u, h * 0.1f, 280 * u, 70 * u};
    l.banner = {0, 0, w, bannerHeight};
    return l;
}

void AdOverlay::Attach(AdNetwork* network) {
    // Null and already attached networks are ignored, so attaching twice needs no second Detach.
    if (network && std::find(S().networks.begin(), S().networks.end(), network) == S().networks.end())
        S().networks.push_back(network);
}

void AdOverlay::Detach(AdNetwork* network) {
    std::erase(S().networks, network);
}

float AdOverlay::BannerHeight() {
    // 50 points on the game's 540-wide layout, as the advert service reports it.
    return 50.f * float(std::min(Renderer::screenWidth(), Renderer::screenHeight())) / 540.f;
}

// `out` is written just when an advert is found, so a caller must set its pointer beforehand.
std::optional<ShownAd> AdOverlay::Current(AdNetwork** out) {
    for (AdNetwork* network : S().networks) {
        if (std::optional<ShownAd> ad = network->CurrentAd()) {
            if (out) *out = network;
            return ad;
        }
    }
    return std::nullopt;
}

bool AdOverlay::TakePress(Vector2 screen) {
    AdNetwork* network = nullptr;
    const std::optional<ShownAd> ad = Current(&network);
    if (!ad) return false;
    const Layout l = LayoutFor(Renderer::screenWidth(), Renderer::screenHeight(), BannerHeight());
    // The network pointer is set here, because Current found an advert.
    if (l.close.Contains(screen)) network->Close();  // refused while its countdown runs
    // Presses outside the close button are taken too, so they do not fall through to the game. A
    // banner alone never gets this far.
    return true;
}

void AdOverlay::Build(UIDrawList& out, int width, int height) {
    // Clearing first leaves an empty list when nothing is shown. A full-screen advert returns
    // early, so the banner is not drawn beneath it.
    out.Clear();
    const Layout l = LayoutFor(width, height, BannerHeight());
    if (std::optional<ShownAd> ad = Current()) return BuildFullscreen(out, l, *ad);
    if (std::optional<AdColor> banner = VisibleBanner()) BuildBanner(out, l, *banner);
}

std::vector<std::string> AdOverlay::Texts(int, int) {
    if (std::optional<ShownAd> ad = Current()) return FullscreenTexts(*ad);
    if (VisibleBanner()) return {"TEST AD", "Banner of the test advert network"};
    return {};
}

void AdOverlay::Install() {
    State& s = S();
    // The old registration goes before the new one is added, so repeated calls leave a single
    // query. The overlay below follows the same pattern, while the keyboard query is kept from the
    // first call.
    if (s.captureId) EventSystem::RemovePointerCaptureQuery(s.captureId);
    s.captureId = EventSystem::AddPointerCaptureQuery([](Vector2 p) { return TakePress(p); });
    // The game's keys are quiet while a full-screen advert is up, as its presses are.
    if (!s.keysId) s.keysId = KeyboardCapture::Add([] { return AnyShowing(); });
    if (s.overlayId) Renderer::RemoveOverlay(s.overlayId);
    s.overlayId = Renderer::AddOverlay(OVERLAY_ORDER, [](RenderContext& ctx) {
        State& s = S();
        if (AnyShowing()) {
            // The list is about to hold the advert's geometry, so the key is reset; otherwise a
            // banner with an unchanged key would be taken as still built once the advert closes.
            s.built = {};
            Build(s.list, ctx.width(), ctx.height());
        } else {
            const BannerKey key{ctx.width(), ctx.height(), VisibleBanner()};
            if (!(key == s.built)) {
                Build(s.list, ctx.width(), ctx.height());
                s.built = key;
            }
            // When the banner goes, the key changes once and the list is rebuilt empty; from then
            // on there is nothing to draw.
            if (!key.background) return;
        }
        UIRenderer::Draw(ctx, s.list);
    });
}

void AdOverlay::Uninstall() {
    State& s = S();
    if (s.captureId) EventSystem::RemovePointerCaptureQuery(s.captureId);
    if (s.overlayId) Renderer::RemoveOverlay(s.overlayId);
    if (s.keysId) KeyboardCapture::Remove(s.keysId);
    // Zeroed ids make a second Uninstall harmless and let a later Install register the keyboard
    // query again. The attached networks stay in the list.
    s.captureId = 0;
    s.overlayId = 0;
    s.keysId = 0;
}

}  // namespace engine
