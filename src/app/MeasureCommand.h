#pragma once

namespace app {

/// `plumbix measure [options]`: how often a careless player's random drop order loses each
/// level of the normal set (argv[0] is "measure").
int RunMeasure(int argc, char** argv);

}  // namespace app
