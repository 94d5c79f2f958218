#pragma once
#include <vector>

#include "engine/audio/SoundDesc.h"

namespace engine {

/// Renders a sound description to mono samples in -1..1 at `sampleRate`.
std::vector<float> Synthesise(const SoundDesc& desc, int sampleRate);

}  // namespace engine
