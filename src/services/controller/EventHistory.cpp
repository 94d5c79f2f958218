/*
 * Keeps one process-wide queue of pushed events, newest at the back, with a count of those dropped
 * from the front. Searches and the JSON export see just the entries still kept.
 */
#include "services/controller/EventHistory.h"

#include <algorithm>

#include "engine/time/Settings.h"

namespace Korvo {

namespace {
struct History {
    std::deque<PushedEvent> entries;
    std::size_t dropped = 0;
};

History& H() {
    static History s_History;
    return s_History;
}
}  // namespace

void EventHistory::Record(const std::string& name, float value, const AnalyticParams& params,
                          std::vector<std::string> sinks) {
    History& h = H();
    // The parameters are turned into JSON now, so later changes to the shared map don't alter the
    // entry.
    h.entries.push_back({name, value, ParamsToJson(params), std::move(sinks)});
    // The limit is read again at each push and is at least 1, so the new entry survives. With a
    // limit of 3, a fourth event removes the first and raises dropped by 1.
    const auto limit = std::size_t(std::max(1, engine::Settings::GetInt(LIMIT_SETTING, DEFAULT_LIMIT)));
    while (h.entries.size() > limit) {
        h.entries.pop_front();
        ++h.dropped;
    }
}

const std::deque<PushedEvent>& EventHistory::Entries() {
    return H().entries;
}

// Searches from the newest back. The pointer is valid only until that entry is dropped or Clear
// runs.
const PushedEvent* EventHistory::Last(const std::string& name) {
    const auto& entries = H().entries;
    auto it = std::find_if(entries.rbegin(), entries.rend(),
                           [&name](const PushedEvent& e) { return e.name == name; });
    return it == entries.rend() ? nullptr : &*it;
}

int EventHistory::Count(const std::string& name) {
    const auto& entries = H().entries;
    return int(std::count_if(entries.begin(), entries.end(),
                             [&name](const PushedEvent& e) { return e.name == name; }));
}

std::size_t EventHistory::Dropped() {
    return H().dropped;
}

nlohmann::json EventHistory::ToJson() {
    nlohmann::json out = nlohmann::json::array();
    for (const PushedEvent& e : H().entries)
        out.push_back({{"name", e.name}, {"value", e.value}, {"params", e.params}});
    return out;
}

void EventHistory::Clear() {
    H() = History{};
}

}  // namespace Korvo
