#pragma once

namespace tubefill {

struct TubeFill;

/// One line on stdout: balls dropped and asleep, the pile's top, the fastest ball, balls
/// that left the tube, balls on the check line (and the debug view's line count when on).
void PrintPile(float time, const TubeFill& fill);

}  // namespace tubefill
