// Banners: created per ad unit, loaded once, shown and hidden by the game.
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Log.h"

namespace engine {

// Refusals arrive as loadFailed on the worker and create no entry. For a banner that exists only
// the position changes: no load starts and no event follows.
void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    AdInfo info{adUnitId, AdFormat::Banner};
    std::lock_guard lock(m_mutex);
    if (!m_initialized) {
        return PostFailure(bannerEvents.loadFailed, info, AdErrorCode::NOT_INITIALIZED, "not initialised");
    }
    if (adUnitId.empty())
        return PostFailure(bannerEvents.loadFailed, info, AdErrorCode::NO_AD_UNIT, "empty ad unit id");
    // try_emplace leaves an existing entry alone, and `created` keeps a repeated call from
    // starting a second load.
    auto [it, created] = m_banners.try_emplace(adUnitId);
    it->second.position = position;
    if (created) StartLoadLocked(it->second.unit, info, bannerEvents.loaded, bannerEvents.loadFailed);
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) {
    std::lock_guard lock(m_mutex);
    auto it = m_banners.find(adUnitId);
    if (it == m_banners.end()) {
        Log::Error("ad network: no banner \"" + adUnitId + "\" to colour; create it first");
        return;
    }
    it->second.background = color;
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    std::lock_guard lock(m_mutex);
    auto it = m_banners.find(adUnitId);
    if (it == m_banners.end()) {
        Log::Error("ad network: no banner \"" + adUnitId + "\" to show; create it first");
        return;
    }
    BannerState& banner = it->second;
    // Tested before `visible` is set, so showing a banner twice counts once. One still loading is
    // counted by FinishLoad when its advert arrives.
    if (!banner.visible && banner.unit.state == AdUnitState::Ready) ++banner.unit.shows;
    banner.visible = true;
    // A load already running is left to finish, so repeated calls do not stack up loads.
    if (banner.unit.state == AdUnitState::Failed || banner.unit.state == AdUnitState::Idle) {
        StartLoadLocked(banner.unit, AdInfo{adUnitId, AdFormat::Banner}, bannerEvents.loaded,
                        bannerEvents.loadFailed);
    }
}

// The unit keeps its advert: the next ShowBanner puts it up without a load and counts another
// show.
void AdNetwork::HideBanner(const std::string& adUnitId) {
    std::lock_guard lock(m_mutex);
    auto it = m_banners.find(adUnitId);
    if (it == m_banners.end()) {
        Log::Error("ad network: no banner \"" + adUnitId + "\" to hide");
        return;
    }
    it->second.visible = false;
}

void AdNetwork::ClickBanner(const std::string& adUnitId) {
    std::lock_guard lock(m_mutex);
    auto it = m_banners.find(adUnitId);
    // A click counts only on a banner that is both visible and loaded; otherwise it is dropped
    // without an event.
    if (it == m_banners.end() || !it->second.visible || it->second.unit.state != AdUnitState::Ready) return;
    // One task raises all three, which fixes their order.
    m_worker.Post(0.0, [this, info = AdInfo{adUnitId, AdFormat::Banner}] {
        bannerEvents.clicked.Raise(info);
        bannerEvents.expanded.Raise(info);
        bannerEvents.collapsed.Raise(info);
    });
}

std::optional<AdColor> AdNetwork::ShownBanner(BannerPosition position) const {
    std::lock_guard lock(m_mutex);
    // If two loaded banners are visible at the same position, the one with the lower id wins, as
    // the map iterates in id order.
    for (const auto& [id, b] : m_banners) {
        if (b.visible && b.unit.state == AdUnitState::Ready && b.position == position) return b.background;
    }
    return std::nullopt;
}

std::vector<BannerView> AdNetwork::Banners() const {
    std::lock_guard lock(m_mutex);
    std::vector<BannerView> out;
    for (const auto& [id, b] : m_banners) {
        // Hidden and still loading banners are listed too; the two flags tell them apart.
        out.push_back(
            BannerView{id, b.position, b.background, b.visible, b.unit.state == AdUnitState::Ready});
    }
    return out;
}

}  // namespace engine
