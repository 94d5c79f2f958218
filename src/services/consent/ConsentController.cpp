/*
 * Runs the consent screen from the spinner to the caller's callback. StartGetConsent asks a
 * consent service, whose answer either finishes the step or brings up the panel; Update brings up
 * the panel when the wait runs out. Both paths share m_WaitStartedAt: the first to set it to -1
 * decides, and the other then does nothing.
 */
#include "services/consent/ConsentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "services/consent/ApplovinConsentModule.h"
#include "services/consent/ConsentMock.h"
#include "services/controller/ServicesConfig.h"

namespace Korvo {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}
}  // namespace

ConsentController::ConsentController() = default;
// Out of line: the advert network is complete only here.
ConsentController::~ConsentController() {
    // The service refers to the network and unsubscribes from it on destruction, so it has to go
    // first.
    m_ConsentService.reset();
}

void ConsentController::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(canvasConsent)(loadingObj)(panelConsent)(btnConsentURL)(btnAccept);
}

void ConsentController::StartGetConsent(ServicesConfig* config, std::function<void()> onGetDone) {
    m_OnGetDone = std::move(onGetDone);
    SetActive(canvasConsent, true);
    SetActive(panelConsent, false);
    SetActive(loadingObj, true);
    if (engine::Application::isEditor() || !config) {
        m_ConsentService = std::make_unique<ConsentMock>();
    } else {
        m_Network = std::make_unique<engine::AdNetwork>();
        auto module = std::make_unique<ApplovinConsentModule>(*m_Network);
        module->Init(config->ApplovinConfig);
        m_ConsentService = std::move(module);
    }
    // Set before the question, because CheckConsent may answer at once (consent already recorded,
    // or no SDK key) and OnConsent ignores an answer while this is negative.
    m_WaitStartedAt = engine::Time::realtimeSinceStartup();
    engine::Ref<ConsentController> self = this;
    m_ConsentService->CheckConsent([self](bool isHaveConsent) {
        if (self) self->OnConsent(isHaveConsent);
    });
}

void ConsentController::OnConsent(bool isHaveConsent) {
    if (m_WaitStartedAt < 0) return;  // the time-out already showed the panel
    m_WaitStartedAt = -1;
    if (!isHaveConsent) return ShowPanel();
    m_ConsentService->SetAcceptConsent();
    Done();
}

void ConsentController::ShowPanel() {
    SetActive(panelConsent, true);
    SetActive(loadingObj, false);
    if (engine::Button* privacy = btnConsentURL.Get()) {
        // Old listeners go first, so showing the panel again does not stack a second handler on
        // the button.
        privacy->onClick.RemoveAllListeners();
        privacy->onClick.AddListener([] {
            engine::UrlOpener::Open(engine::Settings::GetString(PRIVACY_URL_SETTING, DEFAULT_PRIVACY_URL));
        });
    }
    if (engine::Button* accept = btnAccept.Get()) {
        accept->onClick.RemoveAllListeners();
        engine::Ref<ConsentController> self = this;
        accept->onClick.AddListener([self] {
            if (self) self->Accept();
        });
    }
}

void ConsentController::Accept() {
    m_ConsentService->SetAcceptConsent();
    Done();
}

void ConsentController::Done() {
    SetActive(canvasConsent, false);
    // Moved out and cleared before the call: a second accept finds nothing to call, and a callback
    // that starts the step again keeps its newly stored one.
    std::function<void()> done = std::move(m_OnGetDone);
    m_OnGetDone = nullptr;
    if (done) done();
}

void ConsentController::Update() {
    if (engine::GameObject* spinner = loadingObj.Get(); spinner && spinner->activeInHierarchy()) {
        // Unscaled time keeps the spinner turning when game time is paused. At 150 degrees per
        // second a full turn takes 2.4 seconds.
        spinner->transform().Rotate(
            {0.f, 0.f, -SPINNER_DEGREES_PER_SECOND * engine::Time::unscaledDeltaTime()});
    }
    if (m_WaitStartedAt < 0) return;
    // Read on each frame of the wait, so a changed setting applies to a wait in progress. With 10
    // seconds and a start at 3.0, the panel comes up on the first frame at or after 13.0.
    const float timeout = engine::Settings::GetFloat(TIMEOUT_SETTING, DEFAULT_TIMEOUT);
    if (engine::Time::realtimeSinceStartup() - m_WaitStartedAt < timeout) return;
    engine::Log::Warning("consent: no answer from the advert SDK; asking the player");
    m_WaitStartedAt = -1;
    ShowPanel();
}

}  // namespace Korvo
