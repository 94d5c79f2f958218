#pragma once
#include <string>
#include <string_view>

namespace app {

/// The zone local dates and times are read in, as a recording keeps it: a run's "today"
/// (daily counts, retention days) depends on it.
namespace TimeZone {

/// This process's zone: $TZ, else the zone /etc/localtime links to; empty when neither tells.
std::string Current();
/// Whether `zone` is a zone name or a POSIX rule that reads no file outside the zone database.
bool IsSafe(std::string_view zone);
/// From now on this process reads local times in `zone` (a safe one).
void Use(const std::string& zone);

}  // namespace TimeZone

}  // namespace app
