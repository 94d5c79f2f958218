#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/Result.h"
#include "services/controller/ABTestConfig.h"

namespace Korvo {

/// The developer operation on an authored A/B test: equal weights, and the variants after the
/// first renamed in sequence from the first one's number ("K_v3", then "K_v4", "K_v5" ...).
/// The first variant must read "<text>_v<number>"; otherwise nothing changes and the error
/// names the test and the variant.
engine::Status SetDefaultRatioAndAB(ABTestConfig& config);

/// The same on the test `keyName` of a services configuration file, written back in place
/// (every other member of the file is kept as it was).
engine::Status SetDefaultRatioAndABInFile(const std::filesystem::path& servicesConfig,
                                          const std::string& keyName);

}  // namespace Korvo
