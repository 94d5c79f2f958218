#pragma once
#include "app/GameSession.h"

namespace app {

class GameHost;

/// The session over the real game running on a GameHost: frames of the host, everything
/// else read from the game's registries (GameReadout) and the live UI.
class LiveSession : public GameSession {
  public:
    explicit LiveSession(GameHost& host);

    void Frame() override;
    /// One frame `seconds` after the last (a window's real step; 0 when the clock was set).
    void Frame(double seconds);
    std::optional<LevelView> Level() const override;
    std::vector<SpawnButtonView> Buttons() const override;
    nlohmann::json Records() const override;
    void SetField(const std::string& path, const nlohmann::json& value) override;
    std::map<std::string, bool> Popups() const override;
    nlohmann::json Generator() const override;
    AdsView Ads() const override;
    std::optional<std::string> SteerAds(const std::string& field, const std::string& value) override;
    nlohmann::json Events() const override;
    std::optional<std::string> Cheat(const std::string& text, const std::vector<std::string>& args) override;

  private:
    /// Notes the profile's level when a new level appears: the number it was built for.
    void TrackLevel();

    GameHost& m_host;
    int m_levelSerial = -1;
    int m_levelNumber = 0;
};

}  // namespace app
