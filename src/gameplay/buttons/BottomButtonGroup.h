#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"
#include "game/config/LevelConfig.h"
#include "gameplay/ISpawnButtonRow.h"
#include "gameplay/buttons/ButtonSpawnBall.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The row of spawn buttons under the tube: one button per ball configuration of the level,
/// created once and reused from level to level.
class BottomButtonGroup : public _BaseBehaviour, public ISpawnButtonRow {
  public:
    engine::Ref<engine::GameObject> btnPrefabOld;
    engine::Ref<engine::GameObject> btnPrefabV1;
    engine::Ref<engine::Transform> btnParent;
    /// Every button created so far, in creation order; it only grows.
    std::vector<engine::Ref<ButtonSpawnBall>> listBtn;

    /// The template new buttons are made from (the second design with `isUIv1`).
    engine::GameObject* btnPrefab() const;

    /// Sets the row up for a level: button i serves `ballConfigs[i]`, the rest are hidden.
    void Init(const LevelConfig& levelConfig);
    /// Re-skins the display ball of every shown button.
    void ChangeTextureBall();
    /// The display ball of button `index`, or null.
    engine::Transform* GetBall(int index) override;
    /// The first button (hidden ones too) whose display ball has `ballSize`; 0 when none.
    int GetIndex(BallSize ballSize) override;

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void AddButtons(size_t count);
};
