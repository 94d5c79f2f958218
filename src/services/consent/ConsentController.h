#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/IConsentStep.h"
#include "services/consent/IConsentService.h"

namespace engine {
class AdNetwork;
class Button;
class GameObject;
}  // namespace engine

namespace Korvo {

/// The consent screen the bus waits for: a spinner while the advert SDK tells whether the
/// consent rules apply to the player's region, then either nothing (they do not: recorded
/// as consenting) or the panel with the privacy-policy link and the accept button. The
/// spinner waits at most "consent.timeout" seconds of real time; an SDK that never answers
/// then gets the panel, so the game can always start.
class ConsentController : public engine::Behaviour, public IConsentStep {
  public:
    static constexpr const char* PRIVACY_URL_SETTING = "services.privacyPolicyUrl";
    static constexpr const char* DEFAULT_PRIVACY_URL = "https://plumbix.net/privacy";
    static constexpr const char* TIMEOUT_SETTING = "consent.timeout";
    static constexpr float DEFAULT_TIMEOUT = 10.f;
    static constexpr float SPINNER_DEGREES_PER_SECOND = 150.f;

    engine::Ref<engine::GameObject> canvasConsent;
    engine::Ref<engine::GameObject> loadingObj;
    engine::Ref<engine::GameObject> panelConsent;
    engine::Ref<engine::Button> btnConsentURL;
    engine::Ref<engine::Button> btnAccept;

    ConsentController();
    ~ConsentController() override;

    void StartGetConsent(ServicesConfig* config, std::function<void()> onGetDone) override;
    void Update() override;
    void VisitRefs(engine::RefVisitor& visitor) override;
    /// The spinner is up: the advert SDK has not answered yet (and the time-out not passed).
    bool IsWaitingForSdk() const { return m_WaitStartedAt >= 0; }
    /// The advert SDK asked for consent; null until asked, and in the authoring environment.
    engine::AdNetwork* Network() { return m_Network.get(); }

  private:
    void OnConsent(bool isHaveConsent);
    void ShowPanel();
    void Accept();
    void Done();

    std::unique_ptr<engine::AdNetwork> m_Network;
    std::unique_ptr<IConsentService> m_ConsentService;
    std::function<void()> m_OnGetDone;
    float m_WaitStartedAt = -1;  // real time the spinner went up; < 0: not waiting
};

}  // namespace Korvo
