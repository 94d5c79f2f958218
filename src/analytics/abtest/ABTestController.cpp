/*
 * Awake sets the game's flags in layers, where a later step can overwrite an earlier one, and
 * caches the current test on the way. PickCurrentVariant depends on that cache: with no current
 * test it does nothing, otherwise it stores the choice and raises an event for listeners. The UI
 * refresh is a single callback shared by all instances.
 */
#include "analytics/abtest/ABTestController.h"

#include "analytics/abtest/FlagOverrides.h"

#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "services/controller/ServicesController.h"

namespace {
// A function-local static is built on first use, so a callback can be set even during another
// file's static initialisation.
std::function<void()>& UIRefresh() {
    static std::function<void()> s_Refresh;
    return s_Refresh;
}
}  // namespace

void ABTestController::LocateController() {
    Controllers::Add<ABTestController>(this);
}

void ABTestController::SetUIRefresh(std::function<void()> refresh) {
    UIRefresh() = std::move(refresh);
}

void ABTestController::UpdateUIAbtest() {
    // An empty std::function tests false; calling it would throw.
    if (const auto& refresh = UIRefresh()) refresh();
}

void ABTestController::BehaviourAwake() {
    Korvo::Game& game = Game();
    game.timeDelayFullAds = 30;
    game.isBallHighRender = true;
    ResultAb20201029();
    ResultAb20201104();
    ResultAb20201110();
    ResultAb20201113();
    ResultAb20201120();
    ResultAb20201127();
    game.isHaveBonusLevelAnimals = true;
    UpdateAbValue20201216(0);
    UpdateAbValue20201216(0);
    ReadCurrentTest();
    // A maker's flag settings have the last word over the tests.
    Korvo::FlagOverrides::Apply(game);
    // Without a current test the UI is not refreshed, although the flags above have been set.
    if (!m_CurrentTest) return;
    // The developer-menu dropdown for the current test is added by the developer menu.
    UpdateUIAbtest();
}

void ABTestController::ReadCurrentTest() {
    // Cleared first, so the early returns below leave no test and value 0 instead of the results
    // of an earlier read.
    m_CurrentTest.reset();
    m_CurrentValue = 0;
    auto* services = Controllers::Get<Korvo::ServicesController>();
    if (!services) {
        engine::Log::Warning("ABTestController: no services controller; the A/B tests are not read");
        return;
    }
    const std::vector<Korvo::ABTestConfig>& tests = services->config.abTestConfigs;
    if (tests.empty()) return;
    m_CurrentTest = tests.back();
    if (Korvo::IAnalyticABTestService* ab = services->ABTest()) {
        m_CurrentValue = ab->GetValue(m_CurrentTest->KeyName, 0);
    } else {
        // The test stays current even though its value could not be read, so the awake step still
        // refreshes the UI.
        engine::Log::Warning("ABTestController: the A/B tests are not set up yet; " + m_CurrentTest->KeyName +
                             " reads 0");
    }
}

void ABTestController::PickCurrentVariant(int index) {
    if (!m_CurrentTest) return;
    auto* services = Controllers::Get<Korvo::ServicesController>();
    if (!services) return;
    UpdateAbValue20240528(index);
    services->DataNormal().SetInt(m_CurrentTest->KeyName, index);
    // Updated before the event goes out, so a listener that asks for CurrentValue gets the new
    // index.
    m_CurrentValue = index;
    EventController::RaiseEvent(EventList::GamePlay::RESET_CONFIG, EventParam());
}
