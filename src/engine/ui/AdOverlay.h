#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/sdk/AdTypes.h"

namespace engine {

class AdNetwork;
class UIDrawList;

/// What a player sees of the advert stand-in: the banner at the bottom of the screen and a
/// full-screen interstitial or rewarded advert with its countdown and close button, each
/// marked as a test advert. Drawn over the game's UI (under the developer GUI). While a
/// full-screen advert is up every press is the advert's: the game gets none (nor its keys),
/// and a press on the close button closes it when the network lets it. Headless runs keep the same rules
/// without the pixels.
class AdOverlay {
  public:
    static constexpr int OVERLAY_ORDER = 900;

    /// Where the parts of an advert go on a screen of `width` x `height` pixels (origin
    /// bottom-left).
    struct Layout {
        Rect screen;
        Rect card;       ///< the advertised game's poster
        Rect close;      ///< the close button (the countdown until it works)
        Rect banner;     ///< the bottom banner's strip
        Rect cta;        ///< the advert's "install" button (does nothing: a test advert)
        float unit = 1;  ///< pixels per layout unit (the shorter side / 540)
    };
    static Layout LayoutFor(int width, int height, float bannerHeight);

    /// The networks whose adverts are shown (the services attach theirs); detach before a
    /// network goes.
    static void Attach(AdNetwork* network);
    static void Detach(AdNetwork* network);
    /// The pointer rule (any backend) and, with a renderer, the drawing. Again after
    /// Renderer::Init (the overlays go with the old backend).
    static void Install();
    static void Uninstall();

    /// The full-screen advert up now, if any, and its network.
    static std::optional<ShownAd> Current(AdNetwork** network = nullptr);
    /// A press at `screen`: true when an advert takes it (then the game never sees it).
    static bool TakePress(Vector2 screen);
    /// The overlay's geometry for this frame (tests read it).
    static void Build(UIDrawList& out, int width, int height);
    /// The texts drawn this frame, top to bottom (tests and the dump read them).
    static std::vector<std::string> Texts(int width, int height);
    /// Banner height in pixels the overlay draws (the game's layout reserves it).
    static float BannerHeight();
};

}  // namespace engine
