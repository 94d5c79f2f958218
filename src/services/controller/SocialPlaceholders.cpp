/*
 * Logs leaderboard requests and passes on a score only when it beats the stored best.
 */
#include "services/controller/SocialPlaceholders.h"

#include <string>

#include "engine/time/Log.h"

namespace Korvo {

void LeaderBoardMock::ShowLeaderBoard() {
    engine::Log::Info("LeaderBoard: not available on this platform");
}

void LeaderBoardMock::ReportScore(int score) {
    engine::Log::Info("LeaderBoard ReportScore: " + std::to_string(score));
}

void ScoreModule::SetScore(int score) {
    // Equal scores are ignored; with nothing stored, the best is 0.
    if (score <= GetScore()) return;
    m_Data.SetInt(SCORE_KEY, score);
    m_LeaderBoard.ReportScore(score);
}

}  // namespace Korvo
