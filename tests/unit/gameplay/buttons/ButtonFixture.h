#pragma once
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "gameplay/AssetLibrary.h"
#include "support/FlowFixtures.h"
#include "support/TestHost.h"

namespace buttontest {

/// The headless host with routines and the flow fixtures' ball templates, for the spawn
/// buttons and their row.
class ButtonFixture : public ::testing::Test {
  protected:
    test::TestHost host;

    void SetUp() override {
        engine::RoutineScheduler::Install(host.loop);
        flowtest::MakeBallTemplates();
    }
    void TearDown() override {
        engine::SceneManager::ResetAll();
        AssetLibrary::Clear();
    }
};

}  // namespace buttontest
