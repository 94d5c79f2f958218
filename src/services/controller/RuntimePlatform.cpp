/*
 * Derives each platform answer from one setting, asked for again on every call; names must match
 * exactly, so "Android" would count as a desktop.
 */
#include "services/controller/RuntimePlatform.h"

#include "engine/time/Settings.h"

namespace Korvo::RuntimePlatform {

namespace {
std::string Name() {
    return engine::Settings::GetString(SETTING, "linux");
}
}  // namespace

bool IsAndroid() {
    return Name() == "android";
}
bool IsIOS() {
    return Name() == "ios";
}
bool IsMobile() {
    return IsAndroid() || IsIOS();
}
std::string MailNewLine() {
    return IsMobile() ? "<br>" : "\n";
}

}  // namespace Korvo::RuntimePlatform
