#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {

/// A fresh data dir (preference store and the SDK stand-ins' logs) with the stand-ins
/// answering at once, and the host log captured.
struct AnalyticsFixture : ::testing::Test {
    plumbix::test::TempDir dir;
    engine::Log::Capture log;

    AnalyticsFixture() {
        engine::Log::SetEcho(false);
        engine::Log::SetFilter(engine::LogLevel::Log);
        engine::Settings::Set("app.dataDir", dir.Path().string());
        engine::Settings::Set("facebook.initDelay", "0");
        engine::Settings::Set("firebase.initDelay", "0");
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
    }
    ~AnalyticsFixture() override {
        for (const char* key :
             {"app.dataDir", "facebook.initDelay", "firebase.initDelay", "app.platform", "app.authoring"})
            engine::Settings::Erase(key);
    }

    /// Every record of one stand-in's JSON Lines log ("analytics-firebase.jsonl" ...).
    std::vector<nlohmann::json> Records(const std::string& file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    /// The records of `call` ("logEvent", "setUserProperty" ...), in order.
    std::vector<nlohmann::json> Calls(const std::string& file, const std::string& call) const {
        std::vector<nlohmann::json> out;
        for (nlohmann::json& r : Records(file))
            if (r["call"] == call) out.push_back(std::move(r));
        return out;
    }
    /// The "name" of every `call` record, in order.
    std::vector<std::string> Names(const std::string& file, const std::string& call) const {
        std::vector<std::string> out;
        for (const nlohmann::json& r : Calls(file, call)) out.push_back(r["name"].get<std::string>());
        return out;
    }

    /// Waits (real time) until `done` holds; the stand-ins answer from their own threads.
    template <class Pred>
    static void WaitFor(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(done()) << "not within 10 s";
    }
};

}  // namespace Korvo::test
