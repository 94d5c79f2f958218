#include "app/SessionFactory.h"

#include "app/GameHost.h"
#include "app/LiveSession.h"
#include "engine/core/Scene.h"
#include "engine/time/Settings.h"
#include "scene/assembly/GameScene.h"
#include "services/consent/ConsentController.h"

namespace app {

namespace {

// On a fresh data dir the game waits for the advert SDK to tell whether consent must be
// asked. A run on the virtual clock starts once that is settled: the game plays, or the
// panel asks the player (a silent SDK meets the step's time-out). A window shows the spinner.
void WaitForConsentAnswer(GameHost& host) {
    if (!host.IsVirtual()) return;
    auto waiting = [] {
        for (auto* consent : engine::FindObjectsOfType<Korvo::ConsentController>())
            if (consent->IsWaitingForSdk()) return true;
        return false;
    };
    const float limit = engine::Settings::GetFloat(Korvo::ConsentController::TIMEOUT_SETTING,
                                                   Korvo::ConsentController::DEFAULT_TIMEOUT) +
                        1.f;
    bool waited = false;
    for (int frame = 0; frame < int(limit * 60) && waiting(); ++frame, waited = true) host.Frame();
    if (waited) host.Frame();  // the bus's start steps, once it woke
}

}  // namespace

std::unique_ptr<GameSession> StartSession(GameHost& host, const SessionOptions& options, std::string* error) {
    if (std::optional<std::string> failed = scene::BuildGameScene({options.assets, options.startLevel})) {
        if (error) *error = *failed;
        return nullptr;
    }
    host.Frame();  // the bus's start steps build the first level
    WaitForConsentAnswer(host);
    return std::make_unique<LiveSession>(host);
}

}  // namespace app
