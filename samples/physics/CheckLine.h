#pragma once
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace tubefill {

/// The trigger near the top of the tube: remembers which balls touch it.
class CheckLine final : public engine::Behaviour {
  public:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Full once a ball rests on the line (balls falling through it do not count).
    bool Full() const;
    /// Balls touching the line now (destroyed ones left out).
    int Touching() const;
    void Clear() { m_staying.clear(); }

  private:
    std::map<int, engine::Ref<engine::Rigidbody>> m_staying;
};

}  // namespace tubefill
