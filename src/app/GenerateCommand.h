#pragma once

namespace app {

/// `plumbix generate [options]`: fills tubes by simulation on all cores and writes the
/// levels (argv[0] is "generate").
int RunGenerate(int argc, char** argv);

}  // namespace app
