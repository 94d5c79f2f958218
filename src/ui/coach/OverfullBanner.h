#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/_BaseBehaviour.h"

class InGameGroup;

/// The overfull tube: every ball dropped, the pile settled and a ball still on the line.
/// A short banner names the ways out the HUD offers and those buttons pulse; both go as soon
/// as the line is free.
class OverfullBanner : public _BaseBehaviour {
  public:
    static constexpr float SETTLE_TIME = 0.6f;  ///< seconds the pile must stay at rest
    static constexpr float PULSE_SCALE = 1.15f;
    static constexpr float PULSE_TIME = 0.45f;  ///< seconds, one way

    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::Text> bannerTxt;
    engine::Ref<InGameGroup> hud;

    /// "Too full!" and the help on offer, e.g. "Too full! Undo a ball, shake or restart".
    static std::string HelpText(const std::vector<std::string>& ways);

    void Update() override;
    void OnDisable() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    struct Way {
        engine::Ref<engine::Button> button;
        const char* words;
        bool pulses;  ///< false when the button already pulses by itself
    };

    bool IsOverfull(float dt);
    std::vector<Way> WaysOut();
    void Show(const std::vector<Way>& ways);
    void Hide();
    void StopPulses();

    float m_AtRest = 0.f;
    std::string m_Shown;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::TweenHandle>> m_Pulses;
};
