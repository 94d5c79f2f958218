#pragma once
#include <string>

namespace Korvo::RuntimePlatform {

/// The platform the game presents itself as: "android", "ios", or anything else for a
/// desktop (the default, "linux"). Only texts and per-platform ids depend on it.
constexpr const char* SETTING = "app.platform";

bool IsAndroid();
bool IsIOS();
bool IsMobile();
/// "<br>" on the phones (their mail apps read HTML), else the platform's line separator.
std::string MailNewLine();

}  // namespace Korvo::RuntimePlatform
