/*
 * Turns the callbacks of an advert network into one ordered list that a test can wait on and read.
 * Handlers subscribed in the constructor build a RecordedEvent and pass it to the shared State,
 * which stamps the raising thread, stores the event under a mutex and wakes the waiters. Create
 * the log before the network is initialised, or early events are missed. Readers get copies, so
 * they hold no lock while they examine events.
 */
#pragma once
// Records every event of an AdNetwork, from whichever thread raises it, for tests to wait on.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AdNetwork.h"

namespace sdktest {

// For "rewardReceived" events, code holds the reward amount instead.
struct RecordedEvent {
    std::string name;  // "interstitial.loaded", "rewarded.rewardReceived", "initialized", ...
    std::string adUnitId;
    int code = 0;  // error code, or the consent dialog state for "initialized"
    std::thread::id thread;
};

class AdEventLog {
  public:
    explicit AdEventLog(engine::AdNetwork& ads) : m_state(std::make_shared<State>()) {
        // Handlers capture this pointer by value and not `this`, so an event raised after the log
        // is gone still has a valid State to write to.
        auto s = m_state;
        ads.initialized.Subscribe([s](const engine::AdNetworkConfiguration& c) {
            s->Add({"initialized", "", static_cast<int>(c.consentDialogState), {}});
        });
        SubscribeFullscreen("interstitial", ads.interstitialEvents);
        SubscribeFullscreen("rewarded", ads.rewardedEvents);
        auto& b = ads.bannerEvents;
        b.loaded.Subscribe([s](const engine::AdInfo& i) { s->Add({"banner.loaded", i.adUnitId, 0, {}}); });
        b.loadFailed.Subscribe([s](const engine::AdInfo& i, const engine::AdError& e) {
            s->Add({"banner.loadFailed", i.adUnitId, e.code, {}});
        });
        b.clicked.Subscribe([s](const engine::AdInfo& i) { s->Add({"banner.clicked", i.adUnitId, 0, {}}); });
        b.expanded.Subscribe([s](const engine::AdInfo& i) {
            s->Add({"banner.expanded", i.adUnitId, 0, {}});
        });
        b.collapsed.Subscribe([s](const engine::AdInfo& i) {
            s->Add({"banner.collapsed", i.adUnitId, 0, {}});
        });
    }

    /// Waits until `count` events were recorded in all; false on timeout.
    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(lock, timeout, [&] { return m_state->events.size() >= count; });
    }

    /// Waits until an event called `name` was recorded; false on timeout.
    bool WaitFor(const std::string& name, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(lock, timeout, [&] {
            for (const auto& e : m_state->events)
                if (e.name == name) return true;
            return false;
        });
    }

    std::vector<RecordedEvent> Events() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->events;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : Events()) out.push_back(e.name);
        return out;
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<RecordedEvent> events;
        void Add(RecordedEvent e) {
            // Add runs inside the handler, so this is the thread that raised the event; it
            // replaces the empty id the handlers pass.
            e.thread = std::this_thread::get_id();
            {
                std::lock_guard lock(mutex);
                events.push_back(std::move(e));
            }
            // Notified after the lock is released, so a woken waiter does not block on the mutex
            // at once.
            changed.notify_all();
        }
    };

    void SubscribeFullscreen(const std::string& kind, engine::FullscreenAdEvents& ev) {
        auto s = m_state;
        // Builds a handler for events that carry no error. The full name is joined here, at
        // subscription, and stored in the handler, because `what` is just a pointer.
        auto simple = [s, kind](const char* what) {
            return [s, name = kind + "." + what](const engine::AdInfo& i) {
                s->Add({name, i.adUnitId, 0, {}});
            };
        };
        auto failure = [s, kind](const char* what) {
            return [s, name = kind + "." + what](const engine::AdInfo& i, const engine::AdError& e) {
                s->Add({name, i.adUnitId, e.code, {}});
            };
        };
        ev.loaded.Subscribe(simple("loaded"));
        ev.loadFailed.Subscribe(failure("loadFailed"));
        ev.displayed.Subscribe(simple("displayed"));
        ev.displayFailed.Subscribe(failure("displayFailed"));
        ev.hidden.Subscribe(simple("hidden"));
        ev.rewardReceived.Subscribe(
            [s, name = kind + ".rewardReceived"](const engine::AdInfo& i, const engine::AdReward& r) {
                s->Add({name, i.adUnitId, r.amount, {}});
            });
    }

    std::shared_ptr<State> m_state;  // shared with the handlers, which may outlive this log
};

}  // namespace sdktest
