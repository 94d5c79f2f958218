#pragma once
#include <string>

class ConfettiDirection;
namespace engine {
class GameObject;
}

struct ConfettiSideDesc;
struct PlayAreaDesc;

namespace scene {

/// One side's confetti: the direction holder at the side's place, with one switched-off burst
/// emitter per authored look under it (a win plays one of them, picked at random).
ConfettiDirection* BuildConfetti(engine::GameObject& parent, const std::string& name,
                                 const ConfettiSideDesc& side, const PlayAreaDesc& desc);

}  // namespace scene
