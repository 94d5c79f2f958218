#pragma once
// A fresh data dir per test, set as "app.dataDir" and removed afterwards.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/time/Settings.h"

namespace sdktest {

class TempDataDir {
  public:
    TempDataDir() {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("plumbix-sdk-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        engine::Settings::Set("app.dataDir", m_path.string());
    }
    ~TempDataDir() {
        engine::Settings::Erase("app.dataDir");
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    /// Every line of a JSON Lines file, parsed; a line that does not parse fails the test.
    std::vector<nlohmann::json> ReadJsonLines(const std::string& fileName) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(m_path / fileName);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }

  private:
    std::filesystem::path m_path;
};

}  // namespace sdktest
