/*
 * Drops the log action uncalled, so a test set up here assigns no variant and leaves only a
 * warning.
 */
#include "services/controller/AnalyticABTestUnbound.h"

#include "engine/time/Log.h"

namespace Korvo {

void AnalyticABTestUnbound::SetUpTest(const ABTestConfig& config, int, bool,
                                      std::function<void(const std::string&)>) {
    engine::Log::Warning("AB " + config.KeyName + ": no A/B test module is bound; test not set up");
}

}  // namespace Korvo
