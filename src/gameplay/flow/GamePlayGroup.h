#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"
#include "game/config/LevelConfig.h"
#include "gameplay/IPlayArea.h"

class Level;
class ConfettiDirection;
class BottomButtonGroup;
namespace engine {
class GameObject;
class Image;
class PhysicMaterial;
}  // namespace engine

/// Owns the 3D play area: the level in play (at most one), the table, the shared ball
/// material, the lights, the theme background, the win confetti and the boss countdowns.
class GamePlayGroup : public _BaseBehaviour, public IGroup, public IPlayArea {
  public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> bottomGroupCamera;  ///< draws the spawn buttons' display balls
    engine::Ref<ConfettiDirection> confettiLeft;
    engine::Ref<ConfettiDirection> confettiRight;
    std::shared_ptr<engine::PhysicMaterial> physicMaterial;  ///< shared by the balls; friction set per level
    engine::Ref<engine::GameObject> plane;                   ///< the table
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> normalLights;
    engine::Ref<engine::GameObject> shadowLights;
    float bossTimeAtkCountdown = 0;   ///< seconds left in a time-attack level
    float bossDropBallCountdown = 0;  ///< seconds to the next automatic drop of a ball-drop level
    engine::Ref<Level> currentLevel;
    /// The authored configuration the level was built from (not the working copy).
    LevelConfig currentLevelConfig;

    void LocateGroup() override;
    engine::Camera* BottomGroupCamera() override { return bottomGroupCamera.Get(); }

    /// Destroys the level in play and builds the one for `level`; false (logged) when the
    /// lookup or the template fails, and then no level is in play.
    bool CreateLevel(int level);
    void PlayConfetti();
    void SetLights();
    void SetBossTimeAttackCountdown(float time);
    void DoBossTimeAttack(float deltaTime);
    void DoBossDropBall(float deltaTime);
    /// Zeroes the amounts of the configuration's test level (developer operation).
    void ResetConfig();

    /// The scene's spawn-button row, hidden or not.
    BottomButtonGroup* ButtonRow();

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    const LevelConfig* FindLevelConfig(int level);
    const LevelConfig* SetLevelConfigForBossDropBall(const LevelConfig* levelConfig, int level);
    bool InstantiateLevel(const LevelConfig& levelConfig);
    void SetBossLevelBallDrop(LevelConfig& working);
    void FitBossTimeAttackToLevel();
    void InitTable();
    void InitPhysicMaterial();
    void DeleteCurrentLevel();

    engine::Ref<BottomButtonGroup> m_ButtonRow;
};
