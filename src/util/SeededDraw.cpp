/*
 * Each call draws once from the host's shared generator and so moves it on for its other users.
 */
#include "util/SeededDraw.h"

#include "engine/core/Random.h"

namespace Korvo {

uint32_t SeededDraw::FreshSeed() {
    return engine::Random::Engine()();
}

}  // namespace Korvo
