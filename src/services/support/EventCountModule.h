#pragma once
#include <string>

#include "services/data/IDataService.h"

namespace Korvo {

/// How many times each analytics event was pushed on this installation (the "count"
/// parameter). Counts live in the normal store and never reset by themselves.
class EventCountModule {
  public:
    static constexpr const char* COUNT_PREFIX = "EventCount.";

    explicit EventCountModule(IDataService& data) : m_Data(data) {}

    /// The new count: 1 on the first push of `name`.
    int IncreaseCount(const std::string& name);
    int GetCount(const std::string& name);
    void ResetCount(const std::string& name);

  private:
    static std::string Key(const std::string& name) { return COUNT_PREFIX + name; }

    IDataService& m_Data;
};

}  // namespace Korvo
