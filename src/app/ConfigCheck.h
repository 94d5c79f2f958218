#pragma once
#include <optional>
#include <string>

namespace app {

/// What is wrong with the command-line setting `key`=`value` (an unknown name, or a value
/// its reader would not take), naming both; nullopt when the game can use it. Settings
/// under "flags." are feature flags, checked by the layer that applies them.
std::optional<std::string> CheckConfigSetting(const std::string& key, const std::string& value);

}  // namespace app
