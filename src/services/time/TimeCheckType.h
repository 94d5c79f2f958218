#pragma once

namespace Korvo {

/// Where the time server takes the time from.
enum class TimeCheckType {
    AllOffline = 0,  ///< never ask the server; every request succeeds at once on the device clock
    AllOnline = 1,   ///< ask the server; a failed request is reported as a failure
    Mix = 2,         ///< ask the server; a failed request still succeeds and the device clock serves
};

}  // namespace Korvo
