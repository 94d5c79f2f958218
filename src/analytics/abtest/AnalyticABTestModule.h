#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/controller/IAnalyticABTestService.h"
#include "services/data/IDataService.h"

namespace Korvo {

/// The A/B tests: validates and registers each authored test at start-up and gives a player
/// without a value one variant, drawn by weight from the host's seeded generator. The value
/// is stored under the test's key with the assigning build under "Ver" + key and is never
/// redrawn. A misconfigured test is not registered; on a device the game stops.
class AnalyticABTestModule final : public IAnalyticABTestService {
  public:
    static constexpr const char* VERSION_PREFIX = "Ver";

    explicit AnalyticABTestModule(IDataService& data) : m_Data(data) {}

    void SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall,
                   std::function<void(const std::string&)> actionLog) override;
    bool IsActive(const std::string& keyNameAB) override;
    bool HasValue(const std::string& keyNameAB) override { return m_Data.HasKey(keyNameAB); }
    /// Unregistered: `defaultValue`. Forced: the force value. Else the stored value (the
    /// test's default when none), reduced modulo the variant count unless negative.
    int GetValue(const std::string& keyNameAB, int defaultValue) override;
    std::optional<ABTestConfig> GetConfig(const std::string& keyNameAB) override;

    /// An index in [0, count): r uniform in [0, total of all weights], the first index whose
    /// running sum of the weights of 1 or more reaches r; uniform when there are no weights
    /// or none qualifies.
    static int WeightedPick(const std::vector<int>& weights, int count);

  private:
    /// Logs every fault of `config` ("AB ..." errors and zero-ratio warnings); true when valid.
    bool Validate(const ABTestConfig& config) const;
    void Assign(const ABTestConfig& config, int versionCode,
                const std::function<void(const std::string&)>& actionLog);

    IDataService& m_Data;
    std::map<std::string, ABTestConfig> m_Configs;
};

}  // namespace Korvo
