#pragma once
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/tween/Tween.h"
#include "support/FlowGame.h"
#include "support/TestHost.h"
#include "unit/engine/platform/TempDir.h"

namespace flowtest {

/// The game flow on the headless host: the virtual clock with routines, tweens and physics,
/// a portrait screen, the game's data in a fresh folder with the preference store open there,
/// and the flow fixtures' ball templates. Fixtures build the flow and their levels on top.
class HeadlessFlowGame : public FlowGame {
  public:
    test::TestHost host;
    plumbix::test::TempDir dataDir;

    HeadlessFlowGame() {
        engine::RoutineScheduler::Install(host.loop);
        engine::Tween::Install(host.loop);
        engine::Physics::Install(host.loop);
        engine::Renderer::SetScreenSize(540, 960);
        engine::Log::SetEcho(false);
        engine::Settings::Set("app.dataDir", dataDir.Path().string());
        engine::Settings::Set("app.headless", "true");
        engine::PreferenceStore::OpenInstance(dataDir / engine::PreferenceStore::FILE_NAME);
        MakeBallTemplates();
    }
    ~HeadlessFlowGame() {
        Reset();
        engine::Settings::Erase("app.dataDir");
        engine::Settings::Erase("app.headless");
        engine::Log::SetEcho(true);
    }
    HeadlessFlowGame(const HeadlessFlowGame&) = delete;
    HeadlessFlowGame& operator=(const HeadlessFlowGame&) = delete;

    /// Wakes the bus; its first frame builds the profile's level.
    void Start() {
        bus->SetActive(true);
        host.Step(1);
    }
    void Run(double seconds) { host.Run(seconds); }
};

}  // namespace flowtest
