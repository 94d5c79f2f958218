/*
 * Registers the A/B tests that pass validation and decides which variant a player gets. SetUpTest
 * validates a configuration, records it in m_Configs and, for an eligible player without a stored
 * value, calls Assign to draw one and save it through the data service. GetValue, IsActive and
 * GetConfig look in m_Configs first, so a test must be set up before it is queried. The
 * configurations live in memory only, while the assignments last as long as the data service keeps
 * them.
 */
#include "analytics/abtest/AnalyticABTestModule.h"

#include <algorithm>
#include <cctype>

#include "analytics/abtest/ABTestTermination.h"
#include "engine/core/Random.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"

namespace Korvo {

namespace {
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
void Error(const std::string& text) {
    engine::Log::Error("AB " + text);
}
}  // namespace

bool AnalyticABTestModule::Validate(const ABTestConfig& config) const {
    const std::string& key = config.KeyName;
    bool valid = true;
    // Records a fault without returning, so that one run can report several.
    auto fail = [&valid](const std::string& text) {
        Error(text);
        valid = false;
    };
    if (IsBlank(key)) fail("Key name is empty");
    // Works only because SetUpTest registers the key after validation; registered earlier, every
    // test would count as its own duplicate.
    if (m_Configs.count(key)) fail("Duplicate key name");
    const std::vector<std::string>& names = config.ListEventsAB;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (IsBlank(names[i]))
            fail("event name is empty:" + key);
        else if (std::find(names.begin(), names.begin() + long(i), names[i]) != names.begin() + long(i))
            fail("Duplicate event name:" + key);
    }
    const std::vector<int>& ratios = config.ListRandomRatio;
    if (ratios.size() != names.size()) fail("Event array and ratio array are not same size:" + key);
    // Not among the listed checks, but a forced value names its variant: out of range it
    // would name none.
    if (config.IsForceValue && (config.ForceValue < 0 || std::size_t(config.ForceValue) >= names.size()))
        fail("Force value is not a variant index:" + key);
    if (ratios.empty()) {
        fail("Sum ratio = 0:" + key);
        return false;
    }
    long sum = 0;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        if (ratios[i] == 0) {
            // The ratio list may be longer than the name list, so a ratio without a name is shown
            // by its index.
            const std::string name = i < names.size() ? names[i] : "#" + std::to_string(i);
            engine::Log::Warning("AB ratio = 0: " + key + "," + name + " (warning)");
        }
        sum += ratios[i];
    }
    if (sum == 0) fail("Sum ratio = 0:" + key);
    return valid;
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall,
                                     std::function<void(const std::string&)> actionLog) {
    if (!Validate(config)) {
        // In the editor the test is merely left out, and GetValue then returns the caller's
        // default. The return below is also needed on a device, since a replaced termination
        // handler may come back.
        if (!engine::Application::isEditor())
            ABTestTermination::Terminate("A/B test \"" + config.KeyName + "\" failed validation");
        return;
    }
    // Registered before the eligibility checks, so a player who takes no part still gets the
    // test's own DefaultValue from GetValue when nothing is stored.
    m_Configs[config.KeyName] = config;
    if (!config.IsActive || config.ListEventsAB.empty() || (config.IsOnlyNewInstall && !isNewInstall)) return;
    const std::string versionKey = VERSION_PREFIX + config.KeyName;
    if (config.IsOverride && m_Data.HasKey(versionKey)) {
        // Which build assigned the value is known, but a version change keeps the assignment.
        engine::Log::Info("AB " + config.KeyName + " assigned by version " +
                          std::to_string(m_Data.GetInt(versionKey, 0)));
    }
    // A stored value is kept even if the weights or the build have changed since.
    if (m_Data.HasKey(config.KeyName)) return;
    Assign(config, versionCode, actionLog);
}

void AnalyticABTestModule::Assign(const ABTestConfig& config, int versionCode,
                                  const std::function<void(const std::string&)>& actionLog) {
    const int count = int(config.ListEventsAB.size());
    const int drawn = WeightedPick(config.ListRandomRatio, count);
    // Validation ensures at least one variant and a force value within range, so the modulo never
    // divides by zero and the index below is valid.
    const int value = config.IsForceValue ? config.ForceValue : drawn % count;
    m_Data.SetInt(config.KeyName, value);
    m_Data.SetInt(VERSION_PREFIX + config.KeyName, versionCode);
    // Reported only when a variant is assigned, so later launches with a stored value do not
    // report it again.
    if (actionLog) actionLog(config.ListEventsAB[std::size_t(value)]);
    engine::Log::Info("AB Test: " + config.KeyName);
    engine::Log::Info("AB Value: " + std::to_string(value));
}

// With weights {1, 3} the total is 4: r = 0.5 is within the first sum, 1, and gives index 0; r =
// 2.5 passes it, is within the second sum, 4, and gives index 1.
int AnalyticABTestModule::WeightedPick(const std::vector<int>& weights, int count) {
    if (weights.empty()) return engine::Random::Range(0, count);
    long total = 0;
    for (int w : weights) total += w;
    const float r = engine::Random::Range(0.f, float(total));
    long running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Without this skip, weights {0, 5} and r = 0 would pick index 0, a variant meant to get
        // no players.
        if (weights[i] < 1) continue;
        running += weights[i];
        if (r <= float(running)) return int(i);
    }
    return engine::Random::Range(0, count);
}

bool AnalyticABTestModule::IsActive(const std::string& keyNameAB) {
    auto it = m_Configs.find(keyNameAB);
    return it != m_Configs.end() && it->second.IsActive;
}

int AnalyticABTestModule::GetValue(const std::string& keyNameAB, int defaultValue) {
    auto it = m_Configs.find(keyNameAB);
    if (it == m_Configs.end()) return defaultValue;
    const ABTestConfig& config = it->second;
    // Wins over a stored value, so forcing also affects players who were assigned earlier.
    if (config.IsForceValue) return config.ForceValue;
    const int value = m_Data.GetInt(keyNameAB, config.DefaultValue);
    const int count = int(config.ListEventsAB.size());
    // A value stored when the list was longer still maps to a variant: 5 with three variants gives
    // 2.
    return value >= 0 && count > 0 ? value % count : value;
}

std::optional<ABTestConfig> AnalyticABTestModule::GetConfig(const std::string& keyNameAB) {
    auto it = m_Configs.find(keyNameAB);
    if (it == m_Configs.end()) return std::nullopt;
    return it->second;
}

}  // namespace Korvo
