#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/time/Log.h"
#include "support/ServicesHost.h"

namespace Korvo::test {

struct Runner : engine::MonoBehaviour {};

/// The services' host with a runner object to start routines on, in the zone three hours
/// east of UTC.
struct RoutineFixture : ::testing::Test, ::test::ServicesHost {
    Runner* runner = nullptr;
    engine::Log::Capture log;

    RoutineFixture() : ServicesHost(EAST_OF_UTC) {
        engine::Log::SetEcho(false);
        runner = engine::GameObject::Create("services")->AddComponent<Runner>();
    }
};

}  // namespace Korvo::test
