#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/EventInterfaces.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/IGameFlow.h"

class ButtonSpawnBall;
class GamePlayGroup;

/// Runs the life of a level: builds it on "GamePlay.GAME_INIT", wires the spawn buttons to
/// the drop routine, checks for the win after each release, declares the win or carries out a
/// boss's loss, and applies the gameplay events the rest of the game raises.
class GameController : public _BaseBehaviour,
                       public IController,
                       public IEventStart,
                       public IEventListener,
                       public IGameFlow {
  public:
    /// Removal effects kept ready at start; the pools grow as removals need more.
    static constexpr int EFFECT_POOL_SIZE = 0;

    StateGame stateGame = StateGame::Play;
    /// The theme and ball skin last applied to the scene.
    int idOldTheme = 0;
    int idOldBall = 0;

    bool IsActive() override { return gameObject().activeSelf(); }
    void LocateController() override;
    void BehaviourStart() override;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;

    /// Builds and starts the level of the profile's `level`.
    void CreateLevel();
    /// Restarts the win check.
    void CheckWin();
    StateGame CurrentStateGame() const override { return stateGame; }
    /// The loss (a boss mechanic ran out).
    void GameOver() override;
    /// The win.
    void GameEnd();
    /// Removes the balls around `position` (the remove-range reward).
    void RemoveRangeBall(const engine::Vector3& position, BallSize ballSize);

  private:
    void PrepareEffectPools();
    void HandleEvent(const std::string& gameEvent, const EventParam& param);
    void OnStartLevel();
    void OnResetModel(const EventParam& param);
    void OnDestroyBall(const EventParam& param);
    void OnAddGold(const EventParam& param);
    void OnCheckUseMoney(const EventParam& param);
    void OnShowRaiseChecker();
    void StopAllButtons();
    void ChangeTextureBalls();
    void ApplyTheme();

    void WireButtons();
    void PushLevelEvents();
    engine::Routine IE_SpawnBall(engine::Ref<ButtonSpawnBall> btnSpawn, int index);
    engine::Routine IE_CheckWin();
    engine::Routine IE_ShowEndScreen(float delay, bool isAllowProgressAge);
    void ShowEndScreen();
    void UndoLastBall();
    void OnLimitedTapRemoveBall();
    void DoBlowUpEffect();
    void UpdateUIUndo();
    GamePlayGroup* GamePlay() const;

    engine::Coroutine m_CheckWinCorou;
    float m_TimeStart = 0;  ///< real seconds since start when the level was built
};
