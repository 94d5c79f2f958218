#pragma once

namespace app {

/// Until the game is assembled: a headless run of the host that drops objects from a
/// spawner on routines and prints what happens each second.
int RunHostDemo(double seconds, unsigned seed);

}  // namespace app
