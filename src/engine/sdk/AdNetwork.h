#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/AdBehaviour.h"
#include "engine/sdk/AdEvents.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/SdkWorker.h"

namespace engine {

/// Stand-in for the advert mediation SDK: initialisation with the region's consent state,
/// banners, interstitial and rewarded adverts. Calls are safe from any thread; every event is
/// raised on the network's own worker thread, as a real SDK delivers them, so a game brings
/// them to its main thread itself. Fill, latency, errors and how adverts end follow
/// `AdBehaviour` (settings, steerable at run time); random draws come from its own seeded
/// generator in the order of the calls.
class AdNetwork {
  public:
    AdNetwork();  ///< behaviour from the settings
    explicit AdNetwork(const AdBehaviour& behaviour);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // --- set-up -------------------------------------------------------------------------
    void SetSdkKey(std::string key);
    void SetVerboseLogging(bool enabled);
    bool VerboseLogging() const { return m_verbose; }
    /// Raises `initialized` once per call, after "initDelay" (at once when already
    /// initialised). Subscribe before calling. Without an SDK key it logs an error and never
    /// initialises.
    void Initialize();
    bool IsInitialized() const;
    void SetHasUserConsent(bool consent);
    bool HasUserConsent() const;
    bool IsTablet() const;

    // --- mediation debugger -------------------------------------------------------------
    /// Opens the developer window (sets `isDebuggerOpen`); only once initialised.
    void ShowMediationDebugger();
    /// Every advert unit used so far with its state, by format then id.
    std::vector<DebuggerEntry> DebuggerEntries() const;
    /// Main thread only: the developer GUI draws the window while set and clears it on close.
    bool isDebuggerOpen = false;

    // --- banners ------------------------------------------------------------------------
    /// Creates (and starts loading) the banner of an ad unit, or moves an existing one.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color);
    /// Shows it; a banner without an advert loads again.
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    /// The player clicked the banner: clicked, expanded, then collapsed.
    void ClickBanner(const std::string& adUnitId);
    std::vector<BannerView> Banners() const;
    /// The background of the banner shown at `position`, if one is (asked every frame: no copies).
    std::optional<AdColor> ShownBanner(BannerPosition position) const;

    // --- interstitial and rewarded adverts ----------------------------------------------
    /// Starts a load; a load while one runs for the same unit joins it (one outcome), a load
    /// of a ready unit answers `loaded` again.
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    /// Shows the unit's advert; one that is not ready (or while another is up) fails to
    /// display.
    void Show(AdFormat format, const std::string& adUnitId);
    FullscreenAdEvents& Events(AdFormat format);

    // --- the advert on screen -----------------------------------------------------------
    std::optional<ShownAd> CurrentAd() const;
    /// Whether a full-screen advert is up (asked every frame: no copies).
    bool IsShowing() const;
    /// The player pressed close: false (nothing happens) when it cannot be closed yet. A
    /// rewarded advert closed before its countdown ends pays nothing.
    bool Close();
    /// While an advert is up the game's own input is off.
    bool BlocksInput() const;

    // --- behaviour ------------------------------------------------------------------------
    AdBehaviour Behaviour() const;
    /// Applies to calls made from now on; a changed seed restarts the generator.
    void SetBehaviour(const AdBehaviour& behaviour);
    /// One field by name from text, as the scenario runner's `ads FIELD VALUE`; the error
    /// (nothing changed) when the field or value is not valid.
    std::optional<std::string> Steer(std::string_view field, std::string_view value);
    /// For runners that step time faster than real time: blocks until every scheduled
    /// callback has been delivered; false when `timeout` passed first.
    bool WaitIdle(std::chrono::milliseconds timeout);

    SdkEvent<AdNetworkConfiguration> initialized;
    BannerAdEvents bannerEvents;
    FullscreenAdEvents interstitialEvents;
    FullscreenAdEvents rewardedEvents;

  private:
    using Key = std::pair<AdFormat, std::string>;
    using TimePoint = double;  // seconds on the worker's clock

    struct UnitState {
        AdUnitState state = AdUnitState::Idle;  // Idle, Loading, Ready or Failed
        int lastErrorCode = 0;
        int loads = 0;
        int fills = 0;
        int shows = 0;
        int rewards = 0;
    };
    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        AdColor background;
        bool visible = false;
        UnitState unit;
    };
    struct ShowState {
        std::uint64_t id = 0;
        AdInfo info;
        std::string title;
        TimePoint start;
        double duration = 0.0;
        bool rewardEarned = false;
        std::uint64_t countdownTask = 0;   // worker tasks that end it, cancelled when it
        std::uint64_t earlyCloseTask = 0;  // ends another way
    };

    void Trace(const std::string& text) const;
    void CountReward(const AdInfo& info);
    void PostFailure(SdkEvent<AdInfo, AdError>& event, AdInfo info, int code, std::string message);
    /// Draws whether a load finds an advert and schedules its outcome; m_mutex held.
    void StartLoadLocked(UnitState& unit, AdInfo info, SdkEvent<AdInfo>& loaded,
                         SdkEvent<AdInfo, AdError>& failed);
    void FinishLoad(AdInfo info, bool filled, int code, SdkEvent<AdInfo>& loaded,
                    SdkEvent<AdInfo, AdError>& failed);
    UnitState* FindUnitLocked(const AdInfo& info);
    void BeginShowLocked(UnitState& unit, AdInfo info);
    void OnCountdownEnd(std::uint64_t showId);
    void OnEarlyClose(std::uint64_t showId);
    /// Takes the advert off the screen; the returned task raises what follows (reward, hidden).
    SdkWorker::Task EndShowLocked(TimePoint now);
    double ElapsedLocked(TimePoint now) const;
    bool CanCloseLocked(TimePoint now) const;

    mutable std::mutex m_mutex;
    AdBehaviour m_behaviour;
    std::mt19937_64 m_random;
    std::string m_sdkKey;
    std::atomic<bool> m_verbose{false};
    bool m_initialized = false;
    bool m_hasUserConsent = false;
    std::map<Key, UnitState> m_units;
    std::map<std::string, BannerState> m_banners;
    std::optional<ShowState> m_show;
    std::uint64_t m_lastShowId = 0;
    SdkWorker m_worker;  // last member: its thread stops before the state it touches goes
};

}  // namespace engine
