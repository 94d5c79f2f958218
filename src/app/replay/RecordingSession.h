#pragma once
#include "app/GameSession.h"

namespace app {

class ReplayRecorder;

/// A session that notes the runner's direct calls on the game (set, ads, cheat) in a
/// recording before passing them on; frames and reads go straight through.
class RecordingSession : public GameSession {
  public:
    RecordingSession(GameSession& inner, ReplayRecorder& recorder) : m_inner(inner), m_recorder(recorder) {}

    void Frame() override { m_inner.Frame(); }
    std::optional<LevelView> Level() const override { return m_inner.Level(); }
    std::vector<SpawnButtonView> Buttons() const override { return m_inner.Buttons(); }
    nlohmann::json Records() const override { return m_inner.Records(); }
    void SetField(const std::string& path, const nlohmann::json& value) override;
    std::map<std::string, bool> Popups() const override { return m_inner.Popups(); }
    nlohmann::json Generator() const override { return m_inner.Generator(); }
    AdsView Ads() const override { return m_inner.Ads(); }
    std::optional<std::string> SteerAds(const std::string& field, const std::string& value) override;
    nlohmann::json Events() const override { return m_inner.Events(); }
    std::optional<std::string> Cheat(const std::string& text, const std::vector<std::string>& args) override;

  private:
    GameSession& m_inner;
    ReplayRecorder& m_recorder;
};

}  // namespace app
