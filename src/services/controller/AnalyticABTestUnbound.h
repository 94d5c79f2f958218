#pragma once
#include "services/controller/IAnalyticABTestService.h"
#include "services/data/IDataService.h"

namespace Korvo {

/// What answers for the A/B tests while no assignment module is bound: no test registers,
/// every value is the caller's default, and each skipped set-up says so in the log.
class AnalyticABTestUnbound final : public IAnalyticABTestService {
  public:
    explicit AnalyticABTestUnbound(IDataService& data) : m_Data(data) {}

    void SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall,
                   std::function<void(const std::string&)> actionLog) override;
    bool IsActive(const std::string&) override { return false; }
    bool HasValue(const std::string& keyNameAB) override { return m_Data.HasKey(keyNameAB); }
    int GetValue(const std::string&, int defaultValue) override { return defaultValue; }
    std::optional<ABTestConfig> GetConfig(const std::string&) override { return std::nullopt; }

  private:
    IDataService& m_Data;
};

}  // namespace Korvo
