#pragma once

namespace test {

/// Whether this build runs under AddressSanitizer. Tests that open a software GL context skip
/// there: the driver keeps memory until the process exits and the leak checker reports it.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool UNDER_SANITIZERS = true;
#else
inline constexpr bool UNDER_SANITIZERS = false;
#endif

}  // namespace test
