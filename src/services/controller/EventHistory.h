#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/controller/AnalyticParams.h"

namespace Korvo {

/// One analytics event as it went to the sinks, standard parameters included.
struct PushedEvent {
    std::string name;
    float value = 0;
    nlohmann::json params;           ///< a copy taken at the push
    std::vector<std::string> sinks;  ///< the analytics sinks that took it
};

/// Every analytics event pushed in this process, in order, for the scenario runner and the
/// developer menu. Main thread only. Beyond the limit (setting LIMIT_SETTING) the oldest
/// entries are dropped and counted.
class EventHistory {
  public:
    static constexpr const char* LIMIT_SETTING = "services.eventHistoryLimit";
    static constexpr int DEFAULT_LIMIT = 100000;

    static void Record(const std::string& name, float value, const AnalyticParams& params,
                       std::vector<std::string> sinks = {});
    static const std::deque<PushedEvent>& Entries();
    /// The last event called `name`, or null.
    static const PushedEvent* Last(const std::string& name);
    /// How many kept events are called `name`.
    static int Count(const std::string& name);
    static std::size_t Dropped();
    /// [{"name", "value", "params"}, ...]
    static nlohmann::json ToJson();
    static void Clear();
};

}  // namespace Korvo
