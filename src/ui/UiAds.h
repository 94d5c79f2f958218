#pragma once
#include <functional>

namespace Korvo {
class AnalyticEvent;
}

/// How the interface reaches adverts and analytics through the services controller: a
/// rewarded action, the interstitial gate before moving on, and one tracking event per user
/// action. Without a services controller no reward is granted, the close action of an
/// interstitial still runs (the game must go on) and events are only logged.
namespace UiAds {

using Action = std::function<void()>;

/// `reward` runs only when the rewarded advert was watched (or at once when adverts are off).
void Reward(Action reward);
/// The interstitial with the game's current delay; `close` always runs, `shown` only when an
/// interstitial was really shown.
void Interstitial(Action close, Action shown);
/// The interstitial's shown action of every "move on" button: one more interstitial today.
void CountInterstitial();
void Push(const Korvo::AnalyticEvent& event);

}  // namespace UiAds
