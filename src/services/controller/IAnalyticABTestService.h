#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/controller/ABTestConfig.h"

namespace Korvo {

/// The A/B tests: registers the authored tests at start-up, assigns each player a variant
/// once and answers the stored values.
class IAnalyticABTestService {
  public:
    virtual ~IAnalyticABTestService() = default;
    /// `actionLog` gets the variant's name whenever a value is assigned.
    virtual void SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall,
                           std::function<void(const std::string&)> actionLog) = 0;
    virtual bool IsActive(const std::string& keyNameAB) = 0;
    virtual bool HasValue(const std::string& keyNameAB) = 0;
    virtual int GetValue(const std::string& keyNameAB, int defaultValue) = 0;
    virtual std::optional<ABTestConfig> GetConfig(const std::string& keyNameAB) = 0;
};

}  // namespace Korvo
