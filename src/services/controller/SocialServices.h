#pragma once
#include <functional>

namespace Korvo {

// Services the framework offers but this game never calls; they are bound to placeholders.

class ILeaderBoardService {
  public:
    virtual ~ILeaderBoardService() = default;
    virtual void ShowLeaderBoard() = 0;
    virtual void ReportScore(int score) = 0;
};

class IScoreService {
  public:
    virtual ~IScoreService() = default;
    /// Keeps the best score and reports a new best to the leaderboard.
    virtual void SetScore(int score) = 0;
    virtual int GetScore() = 0;
};

class ILoginService {
  public:
    virtual ~ILoginService() = default;
    virtual void Login(std::function<void(bool)> callback) = 0;
    virtual bool IsLogin() = 0;
};

}  // namespace Korvo
