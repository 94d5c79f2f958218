#pragma once

namespace app {

struct AppOptions;

/// `plumbix --headless --replay FILE [--data-dir DIR] [--assets DIR] [--dump FILE]`: plays the
/// recording back on a fresh data dir (a temporary one without --data-dir) and compares the
/// state and the analytics logs it ends in with the recorded run's.
int RunReplay(const AppOptions& options);

}  // namespace app
