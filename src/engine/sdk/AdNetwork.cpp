/*
 * Keeps the advert network's state and delivers its outcomes. A call changes state under m_mutex
 * and posts a task to m_worker; the task locks again for any state it needs, lets go, and only
 * then raises the event. That order matters because a handler may call back into the network and
 * std::mutex is not recursive. Methods ending in Locked expect the caller to hold m_mutex. A load
 * runs from StartLoadLocked, which fixes its outcome, to FinishLoad, which records and announces
 * it.
 */
#include "engine/sdk/AdNetwork.h"

#include <algorithm>

#include "engine/time/Log.h"

namespace engine {

AdNetwork::AdNetwork() : AdNetwork(AdBehaviour::FromSettings()) {}

AdNetwork::AdNetwork(const AdBehaviour& behaviour)
    : m_behaviour(behaviour), m_random(behaviour.seed), m_worker("ad network") {}

// Shutdown is called while the members still exist, because posted tasks hold `this` and
// references to the event members.
AdNetwork::~AdNetwork() {
    m_worker.Shutdown();
}

void AdNetwork::SetSdkKey(std::string key) {
    std::lock_guard lock(m_mutex);
    m_sdkKey = std::move(key);
}

void AdNetwork::SetVerboseLogging(bool enabled) {
    m_verbose = enabled;
}

// Two calls made before the first has finished both wait initDelay and both raise `initialized`; a
// call after that is posted with delay 0.
void AdNetwork::Initialize() {
    double delay = 0.0;
    {
        std::lock_guard lock(m_mutex);
        if (m_sdkKey.empty()) {
            Log::Error("ad network: Initialize without an SDK key; adverts stay off");
            return;
        }
        delay = m_initialized ? 0.0 : m_behaviour.initDelay;
    }
    Trace("initialising");
    m_worker.Post(delay, [this] {
        AdNetworkConfiguration config;
        {
            // Set before the event is raised, so a handler that starts loading at once is not
            // refused as not initialised. The consent state is read here, so a change steered
            // during the delay still counts.
            std::lock_guard lock(m_mutex);
            m_initialized = true;
            config.consentDialogState = m_behaviour.consent;
        }
        Trace(std::string("initialised, consent dialog state ") +
              ConsentDialogStateName(config.consentDialogState));
        initialized.Raise(config);
    });
}

bool AdNetwork::IsInitialized() const {
    std::lock_guard lock(m_mutex);
    return m_initialized;
}

void AdNetwork::SetHasUserConsent(bool consent) {
    std::lock_guard lock(m_mutex);
    m_hasUserConsent = consent;
}

bool AdNetwork::HasUserConsent() const {
    std::lock_guard lock(m_mutex);
    return m_hasUserConsent;
}

bool AdNetwork::IsTablet() const {
    std::lock_guard lock(m_mutex);
    return m_behaviour.tablet;
}

void AdNetwork::ShowMediationDebugger() {
    if (!IsInitialized()) {
        Log::Warning("ad network: the mediation debugger opens only once the SDK is initialised");
        return;
    }
    isDebuggerOpen = true;
}

std::vector<DebuggerEntry> AdNetwork::DebuggerEntries() const {
    auto entry = [](AdFormat format, const std::string& id, const UnitState& unit) {
        return DebuggerEntry{format,     id,         unit.state, unit.lastErrorCode,
                             unit.loads, unit.fills, unit.shows, unit.rewards};
    };
    std::lock_guard lock(m_mutex);
    std::vector<DebuggerEntry> out;
    for (const auto& [id, banner] : m_banners) out.push_back(entry(AdFormat::Banner, id, banner.unit));
    for (const auto& [key, unit] : m_units) {
        out.push_back(entry(key.first, key.second, unit));
        // Show puts the stored state back to Idle, so Showing exists only in this row, taken from
        // m_show.
        if (m_show && m_show->info.format == key.first && m_show->info.adUnitId == key.second) {
            out.back().state = AdUnitState::Showing;
        }
    }
    // Both maps iterate in id order within a format; a stable sort keeps that order while grouping
    // by format.
    std::stable_sort(out.begin(), out.end(),
                     [](const DebuggerEntry& a, const DebuggerEntry& b) { return a.format < b.format; });
    return out;
}

AdBehaviour AdNetwork::Behaviour() const {
    std::lock_guard lock(m_mutex);
    return m_behaviour;
}

void AdNetwork::SetBehaviour(const AdBehaviour& behaviour) {
    std::lock_guard lock(m_mutex);
    // Compared before m_behaviour is overwritten. With an unchanged seed the generator carries on,
    // so changing only fill does not restart the sequence.
    if (behaviour.seed != m_behaviour.seed) m_random.seed(behaviour.seed);
    m_behaviour = behaviour;
}

std::optional<std::string> AdNetwork::Steer(std::string_view field, std::string_view value) {
    std::optional<std::string> error;
    {
        std::lock_guard lock(m_mutex);
        error = m_behaviour.Set(field, value);
    }
    if (!error) Trace("behaviour " + std::string(field) + " = " + std::string(value));
    return error;
}

bool AdNetwork::WaitIdle(std::chrono::milliseconds timeout) {
    return m_worker.WaitIdle(timeout);
}

// Takes m_mutex itself, so call it without the lock, as the worker tasks that pay rewards do.
void AdNetwork::CountReward(const AdInfo& info) {
    std::lock_guard lock(m_mutex);
    if (UnitState* unit = FindUnitLocked(info)) ++unit->rewards;
}

// Runs both with and without m_mutex held, which works because m_verbose is atomic and needs no
// lock.
void AdNetwork::Trace(const std::string& text) const {
    if (m_verbose) Log::Info("ad network: " + text);
}

// Callers hold m_mutex, so the event is posted rather than raised here. The unit's lastErrorCode
// is not touched: a refused call does not appear in the debugger rows.
void AdNetwork::PostFailure(SdkEvent<AdInfo, AdError>& event, AdInfo info, int code, std::string message) {
    Trace(std::string(AdFormatName(info.format)) + " " + info.adUnitId + ": " + message);
    m_worker.Post(0.0, [&event, info = std::move(info), error = AdError{code, std::move(message)}] {
        event.Raise(info, error);
    });
}

// The pointer is to be used under m_mutex only; nullptr means the unit was never created.
AdNetwork::UnitState* AdNetwork::FindUnitLocked(const AdInfo& info) {
    if (info.format == AdFormat::Banner) {
        auto it = m_banners.find(info.adUnitId);
        return it == m_banners.end() ? nullptr : &it->second.unit;
    }
    auto it = m_units.find(Key{info.format, info.adUnitId});
    return it == m_units.end() ? nullptr : &it->second;
}

// The draw lies in [0, 1) and fills when below `fill`: with 0.9, a draw of 0.42 finds an advert
// and 0.95 does not; fill 0 never fills.
void AdNetwork::StartLoadLocked(UnitState& unit, AdInfo info, SdkEvent<AdInfo>& loaded,
                                SdkEvent<AdInfo, AdError>& failed) {
    unit.state = AdUnitState::Loading;
    ++unit.loads;
    // Drawn now, in call order, so a seed gives the same fills whatever the thread timing.
    bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < m_behaviour.fill;
    // Fixed at the call like the draw and the latency, so later steering does not alter a load
    // already under way.
    int code = m_behaviour.errorCode;
    m_worker.Post(m_behaviour.latency, [this, info = std::move(info), filled, code, &loaded, &failed] {
        FinishLoad(info, filled, code, loaded, failed);
    });
}

void AdNetwork::FinishLoad(AdInfo info, bool filled, int code, SdkEvent<AdInfo>& loaded,
                           SdkEvent<AdInfo, AdError>& failed) {
    {
        std::lock_guard lock(m_mutex);
        UnitState* unit = FindUnitLocked(info);
        if (!unit) return;
        unit->state = filled ? AdUnitState::Ready : AdUnitState::Failed;
        // A successful load keeps the code of the last failure.
        unit->lastErrorCode = filled ? unit->lastErrorCode : code;
        unit->fills += filled ? 1 : 0;
        // A banner shown while still loading gets its show counted here; ShowBanner counts only
        // banners that are already Ready.
        if (filled && info.format == AdFormat::Banner && m_banners[info.adUnitId].visible) ++unit->shows;
    }
    Trace(std::string(AdFormatName(info.format)) + " " + info.adUnitId +
          (filled ? " loaded" : " found no advert"));
    if (filled) {
        loaded.Raise(info);
    } else {
        failed.Raise(info, AdError{code, "no advert to show"});
    }
}

}  // namespace engine
