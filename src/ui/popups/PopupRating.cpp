/*
 * Offers the rating prompt at level start and records the answer. OnEventRaise asks IsDue, notes
 * the level and shows the popup; either answer button sets haveAlreadyRate, which makes IsDue
 * false from then on.
 */
#include "ui/popups/PopupRating.h"

#include <algorithm>

#include "analytics/events/TrackingEvents.h"
#include "engine/platform/UrlOpener.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "framework/EventList.h"
#include "game/profile/PlayerSecret.h"
#include "ui/UiAds.h"

namespace Tracking = Korvo::TrackingEvent;

void PopupRating::Awake() {
    BasePopup::Awake();
    // The listeners hold a reference and test it, so a click that arrives after the popup is gone
    // does nothing.
    engine::Ref<PopupRating> self = this;
    if (buttonRate)
        buttonRate->onClick.AddListener([self] {
            if (self) self->OnClickRate();
        });
    if (buttonNoThank)
        buttonNoThank->onClick.AddListener([self] {
            if (self) self->OnClickNoThank();
        });
}

bool PopupRating::IsDue(const PlayerSecret& player) {
    const int level = player.level;
    // Level 60 passes, as 60 % 30 is 0; 45 fails the step and 120 the upper limit. Zero needs its
    // own test because 0 % 30 is also 0.
    if (player.haveAlreadyRate || level > LAST_LEVEL || level <= 0 || level % LEVEL_STEP != 0) return false;
    const auto& shown = player.levelShowRate;
    return std::find(shown.begin(), shown.end(), level) == shown.end();
}

void PopupRating::OnEventRaise(const std::string& gameEvent, EventParam param) {
    BasePopup::OnEventRaise(gameEvent, param);
    if (gameEvent != EventList::GamePlay::START_LEVEL) return;
    PlayerSecret& player = PlayerData();
    if (!IsDue(player)) return;
    // Recorded at showing, not at answering, so restarting the same level does not prompt again.
    player.levelShowRate.push_back(player.level);
    Show();
    UiAds::Push(Tracking::PopupRatingShow());
}

std::string PopupRating::StoreUrl() {
    return engine::Settings::GetString(STORE_URL_SETTING,
                                       std::string(STORE_URL_PREFIX) + engine::Application::identifier());
}

void PopupRating::OnClickRate() {
    UiAds::Push(Tracking::PopupRatingLoveIt());
    // Set before the link is tried: the answer counts even when the store page fails to open.
    PlayerData().haveAlreadyRate = true;
    const std::string url = StoreUrl();
    // Nothing waits on the store: a desktop without a handler for the link only logs it.
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("rating: could not open the store page " + url);
    Hide();
}

void PopupRating::OnClickNoThank() {
    UiAds::Push(Tracking::PopupRatingNoThank());
    PlayerData().haveAlreadyRate = true;
    Hide();
}

void PopupRating::VisitRefs(engine::RefVisitor& visitor) {
    BasePopup::VisitRefs(visitor);
    visitor(buttonRate)(buttonNoThank);
}
