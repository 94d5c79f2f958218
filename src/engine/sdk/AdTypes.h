#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// What the advert network tells about the consent rules for the user's region.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

/// How a shown rewarded advert ends when no player is there to decide (headless runs):
/// watched to the end (reward, then hidden), closed early (hidden, no reward), or it fails to
/// display at all.
enum class RewardOutcome { Watch = 0, Close = 1, Fail = 2 };

const char* ConsentDialogStateName(ConsentDialogState state);
const char* AdFormatName(AdFormat format);
const char* RewardOutcomeName(RewardOutcome outcome);

/// Error codes carried by the failure events.
struct AdErrorCode {
    static constexpr int NO_FILL = 204;
    static constexpr int NOT_INITIALIZED = -1001;
    static constexpr int NOT_READY = -1002;
    static constexpr int ALREADY_SHOWING = -1003;
    static constexpr int DISPLAY_FAILED = -1004;
    static constexpr int NO_AD_UNIT = -1005;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// Delivered once with every initialised event.
struct AdNetworkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

/// The advert unit an event is about.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// RGBA colour, one byte per channel.
struct AdColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const AdColor&) const = default;
};

/// The full-screen advert currently up, as the window draws it.
struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string title;
    double secondsRemaining = 0.0;  ///< of its countdown; 0 once it ran out
    bool canClose = false;          ///< whether the close button works now
    bool rewardEarned = false;      ///< rewarded adverts: the countdown ran out
};

/// A banner as the window draws it.
struct BannerView {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    AdColor background;
    bool visible = false;
    bool loaded = false;
};

/// Load state of one advert unit as the mediation debugger lists it.
enum class AdUnitState { Idle = 0, Loading = 1, Ready = 2, Showing = 3, Failed = 4 };

const char* AdUnitStateName(AdUnitState state);

/// One row of the mediation debugger.
struct DebuggerEntry {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    AdUnitState state = AdUnitState::Idle;
    int lastErrorCode = 0;  ///< of the last failure, 0 when none
    int loads = 0;          ///< loads requested
    int fills = 0;          ///< loads that ended loaded
    int shows = 0;          ///< shows displayed (banners: times it went on screen with an advert)
    int rewards = 0;        ///< rewarded adverts: rewards delivered
};

}  // namespace engine
