#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tubefill {

class BallDropper;

/// The sample's keys: space pauses or resumes the drops, D toggles the physics debug view,
/// R restarts the fill.
class FillControls final : public engine::Behaviour {
  public:
    engine::Ref<BallDropper> dropper;

    void Update() override;
    static const char* Help();
};

}  // namespace tubefill
