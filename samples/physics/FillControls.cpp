/*
 * Turns key presses into calls on the dropper and the physics debug switch, checked once a frame,
 * and reports each change on stdout.
 */
#include "FillControls.h"

#include <cstdio>

#include "BallDropper.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace tubefill {

void FillControls::Update() {
    // With no dropper set, the debug view key is ignored as well.
    if (!dropper) return;
    if (Input::GetKeyDown("space")) {
        dropper->paused = !dropper->paused;
        std::printf("drops %s\n", dropper->paused ? "paused" : "resumed");
    }
    if (Input::GetKeyDown("d")) {
        // The message reads the switch back after setting it, so it shows the new state.
        Physics::SetDebugDraw(!Physics::DebugDraw());
        std::printf("physics debug view %s\n", Physics::DebugDraw() ? "on" : "off");
    }
    if (Input::GetKeyDown("r")) {
        dropper->Restart();
        std::printf("restarted\n");
    }
}

const char* FillControls::Help() {
    return "keys: space pauses the drops, D the physics debug view, R restarts";
}

}  // namespace tubefill
