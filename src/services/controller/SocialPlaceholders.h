#pragma once
#include "services/controller/SocialServices.h"
#include "services/data/IDataService.h"

namespace Korvo {

/// No leaderboard on this platform: requests are logged.
class LeaderBoardMock final : public ILeaderBoardService {
  public:
    void ShowLeaderBoard() override;
    void ReportScore(int score) override;
};

/// The best score in the secure store, reported to the leaderboard when it improves.
class ScoreModule final : public IScoreService {
  public:
    static constexpr const char* SCORE_KEY = "Score";

    ScoreModule(IDataService& data, ILeaderBoardService& leaderBoard)
        : m_Data(data), m_LeaderBoard(leaderBoard) {}
    void SetScore(int score) override;
    int GetScore() override { return m_Data.GetInt(SCORE_KEY, 0); }

  private:
    IDataService& m_Data;
    ILeaderBoardService& m_LeaderBoard;
};

/// No platform account: every login fails.
class LoginMock final : public ILoginService {
  public:
    void Login(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    bool IsLogin() override { return false; }
};

}  // namespace Korvo
