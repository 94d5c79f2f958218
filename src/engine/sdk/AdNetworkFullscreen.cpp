// Interstitial and rewarded adverts: load, show, and the advert on screen.
#include <algorithm>
#include <array>

#include "engine/sdk/AdNetwork.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

// Made-up games the stand-in advertises.
constexpr std::array<const char*, 6> TITLES = {
    "Rocket Parking", "Garden Merge",      "Tiny Harbour Tycoon",
    "Word Orchard",   "Bubble Lighthouse", "Stack the Stars",
};

// The same reward is paid by OnCountdownEnd and by the task from EndShowLocked.
const AdReward REWARD{"reward", 1};

bool IsFullscreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

}  // namespace

// Answers a reference to a member, which lets posted tasks keep it. Any format but Rewarded gets
// the interstitial events, so Load and Show turn banners away first.
FullscreenAdEvents& AdNetwork::Events(AdFormat format) {
    return format == AdFormat::Rewarded ? rewardedEvents : interstitialEvents;
}

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (!IsFullscreen(format)) {
        Log::Error("ad network: Load is for interstitial and rewarded adverts; banners load on CreateBanner");
        return;
    }
    FullscreenAdEvents& events = Events(format);
    AdInfo info{adUnitId, format};
    std::lock_guard lock(m_mutex);
    if (!m_initialized)
        return PostFailure(events.loadFailed, info, AdErrorCode::NOT_INITIALIZED, "not initialised");
    if (adUnitId.empty())
        return PostFailure(events.loadFailed, info, AdErrorCode::NO_AD_UNIT, "empty ad unit id");
    // The first load of a unit creates its entry, in state Idle.
    UnitState& unit = m_units[Key{format, adUnitId}];
    // No event is posted for this call; the outcome of the running load serves both.
    if (unit.state == AdUnitState::Loading) return;
    if (unit.state == AdUnitState::Ready) {
        // Answered through the worker like a real load, but with no new draw and no change to the
        // counters.
        m_worker.Post(0.0, [&events, info] { events.loaded.Raise(info); });
        return;
    }
    StartLoadLocked(unit, info, events.loaded, events.loadFailed);
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_units.find(Key{format, adUnitId});
    return m_initialized && it != m_units.end() && it->second.state == AdUnitState::Ready;
}

void AdNetwork::Show(AdFormat format, const std::string& adUnitId) {
    if (!IsFullscreen(format)) {
        Log::Error("ad network: Show is for interstitial and rewarded adverts; banners use ShowBanner");
        return;
    }
    FullscreenAdEvents& events = Events(format);
    AdInfo info{adUnitId, format};
    std::lock_guard lock(m_mutex);
    auto it = m_units.find(Key{format, adUnitId});
    if (!m_initialized)
        return PostFailure(events.displayFailed, info, AdErrorCode::NOT_INITIALIZED, "not initialised");
    // Uses the find result, so asking for an unknown unit does not add it to the debugger rows.
    // This check precedes the one for an advert on screen, so a unit that is not ready gets
    // NOT_READY even then.
    if (it == m_units.end() || it->second.state != AdUnitState::Ready) {
        return PostFailure(events.displayFailed, info, AdErrorCode::NOT_READY, "no advert ready to show");
    }
    // Comes before the state is set to Idle, so a unit refused here stays Ready for a later Show.
    if (m_show)
        return PostFailure(events.displayFailed, info, AdErrorCode::ALREADY_SHOWING, "another advert is up");
    it->second.state = AdUnitState::Idle;  // a shown advert is used up
    // The advert is already used up, so the unit must load again, but no show is counted.
    if (format == AdFormat::Rewarded && m_behaviour.reward == RewardOutcome::Fail) {
        return PostFailure(events.displayFailed, info, AdErrorCode::DISPLAY_FAILED,
                           "the advert failed to display");
    }
    BeginShowLocked(it->second, info);
}

void AdNetwork::BeginShowLocked(UnitState& unit, AdInfo info) {
    ++unit.shows;
    ShowState show;
    show.id = ++m_lastShowId;
    show.info = info;
    // Drawn from the generator that also decides fills, so a show shifts the draws of later loads.
    show.title = TITLES[std::uniform_int_distribution<std::size_t>(0, TITLES.size() - 1)(m_random)];
    show.start = m_worker.Now();
    // Copied, so steering the duration does not change an advert already up.
    show.duration = m_behaviour.duration;
    Trace(std::string(AdFormatName(info.format)) + " " + info.adUnitId + " shows \"" + show.title + "\"");

    FullscreenAdEvents& events = Events(info.format);
    m_worker.Post(0.0, [&events, info] { events.displayed.Raise(info); });
    // The countdown pays a rewarded advert; with nobody to press close it also ends the advert.
    if (m_behaviour.headless || info.format == AdFormat::Rewarded) {
        // The task carries the id, not a reference, because `show` is moved into m_show below.
        // Even with duration 0 it cannot miss the advert: OnCountdownEnd waits for m_mutex, which
        // is held until m_show is set.
        show.countdownTask = m_worker.Post(show.duration, [this, id = show.id] { OnCountdownEnd(id); });
    }
    // With nobody to press close, a rewarded advert set to "close" is closed halfway.
    if (m_behaviour.headless && info.format == AdFormat::Rewarded &&
        m_behaviour.reward == RewardOutcome::Close) {
        // With a duration of 5 this runs at 2.5 seconds, ahead of the countdown.
        show.earlyCloseTask = m_worker.Post(show.duration / 2.0, [this, id = show.id] { OnEarlyClose(id); });
    }
    m_show = std::move(show);
}

void AdNetwork::OnCountdownEnd(std::uint64_t showId) {
    bool reward = false;
    SdkWorker::Task end;
    AdInfo info;
    {
        std::lock_guard lock(m_mutex);
        // A task left over from an earlier show finds no advert, or one with another id, and does
        // nothing.
        if (!m_show || m_show->id != showId) return;
        info = m_show->info;
        if (info.format == AdFormat::Rewarded && !m_show->rewardEarned) {
            // Marked before EndShowLocked runs, which would otherwise see the countdown over and
            // pay a second time.
            m_show->rewardEarned = true;
            reward = true;
        }
        // With a player present the advert stays up after the countdown until Close.
        if (m_behaviour.headless) end = EndShowLocked(m_worker.Now());
    }
    if (reward) {
        CountReward(info);
        rewardedEvents.rewardReceived.Raise(info, REWARD);
    }
    // Run directly after the reward so that `hidden` follows it; empty when the advert stays up.
    if (end) end();
}

void AdNetwork::OnEarlyClose(std::uint64_t showId) {
    SdkWorker::Task end;
    {
        std::lock_guard lock(m_mutex);
        if (!m_show || m_show->id != showId) return;
        end = EndShowLocked(m_worker.Now());
    }
    end();
}

// Needs m_show set. The returned task must run without m_mutex, since CountReward locks it: the
// worker handlers call it after unlocking and Close posts it.
SdkWorker::Task AdNetwork::EndShowLocked(TimePoint now) {
    const ShowState& show = *m_show;
    // Covers a close that comes after the countdown is over by the clock but before OnCountdownEnd
    // has run; cancelling that task would otherwise lose the reward.
    bool payNow =
        show.info.format == AdFormat::Rewarded && !show.rewardEarned && ElapsedLocked(now) >= show.duration;
    // Copied because `show` refers into m_show, which is reset below.
    AdInfo info = show.info;
    m_worker.Cancel(show.countdownTask);
    m_worker.Cancel(show.earlyCloseTask);
    m_show.reset();
    Trace(std::string(AdFormatName(info.format)) + " " + info.adUnitId + " closed");
    FullscreenAdEvents& events = Events(info.format);
    return [this, &events, info, payNow] {
        if (payNow) {
            CountReward(info);
            events.rewardReceived.Raise(info, REWARD);
        }
        events.hidden.Raise(info);
    };
}

double AdNetwork::ElapsedLocked(TimePoint now) const {
    return now - m_show->start;
}

// Needs m_show set. A rewarded advert can be closed at any time; an interstitial of 5 seconds
// refuses at 4.9 and allows it from 5.
bool AdNetwork::CanCloseLocked(TimePoint now) const {
    return m_show->info.format == AdFormat::Rewarded || ElapsedLocked(now) >= m_show->duration;
}

std::optional<ShownAd> AdNetwork::CurrentAd() const {
    std::lock_guard lock(m_mutex);
    if (!m_show) return std::nullopt;
    // One reading of the clock serves both values, so the remaining time and canClose agree. An
    // advert of 5 seconds left up for 7 would give -2, which max turns into 0.
    auto now = m_worker.Now();
    return ShownAd{m_show->info.format, m_show->info.adUnitId,
                   m_show->title,       std::max(0.0, m_show->duration - ElapsedLocked(now)),
                   CanCloseLocked(now), m_show->rewardEarned};
}

bool AdNetwork::IsShowing() const {
    std::lock_guard lock(m_mutex);
    return m_show.has_value();
}

// The advert is off the screen when this returns true, so IsShowing is false at once, while
// `hidden` follows on the worker. The m_show test must come first, as CanCloseLocked reads it.
bool AdNetwork::Close() {
    std::lock_guard lock(m_mutex);
    auto now = m_worker.Now();
    if (!m_show || !CanCloseLocked(now)) return false;
    m_worker.Post(0.0, EndShowLocked(now));
    return true;
}

bool AdNetwork::BlocksInput() const {
    std::lock_guard lock(m_mutex);
    return m_show.has_value();
}

}  // namespace engine
