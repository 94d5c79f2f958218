#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "scene/GameContent.h"

namespace content {

inline const std::filesystem::path ASSETS = std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets";

/// The shipped content, loaded once per test process (with every name checked).
inline GameContent& Shipped() {
    static GameContent* s_Content = [] {
        engine::Log::SetEcho(false);
        auto* c = new GameContent;
        if (auto error = c->Load(ASSETS, true)) ADD_FAILURE() << error->what();
        return c;
    }();
    return *s_Content;
}

/// Templates go before the host's own statics do.
class ContentEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { engine::SceneManager::ResetAll(); }
};

}  // namespace content
