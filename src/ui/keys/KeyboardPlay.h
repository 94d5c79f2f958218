#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/_BaseBehaviour.h"

class ButtonSpawnBall;
class UIGroup;
namespace engine {
class Button;
}

/// The game on a desktop keyboard: 1-4 hold the spawn buttons from the left while pressed,
/// Z or Backspace undo, S shakes, R restarts, N or Return presses the main button of the
/// screen shown (next, retry, tap to play), Esc opens the settings when the game has them.
/// Every key acts through the same button a click would press, with its checks. The keys
/// stay quiet while something else holds the keyboard (a text field, the developer menu, an
/// advert) or a popup is open.
class KeyboardPlay : public _BaseBehaviour {
  public:
    static constexpr int SPAWN_KEYS = 4;

    engine::Ref<UIGroup> ui;

    /// Whether the game's keys are ignored now.
    bool Blocked();

    void Update() override;
    void OnDisable() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void UpdateSpawnKeys();
    void ReleaseSpawnKeys();
    void UpdateActionKeys();
    /// The spawn button a digit key holds: the `index`-th shown one from the left.
    ButtonSpawnBall* ShownButton(int index);
    engine::Button* MainButton();
    bool OpenSettings();
    static bool Press(engine::Button* button);
    bool AnyPopupOpen();

    std::array<engine::Ref<ButtonSpawnBall>, SPAWN_KEYS> m_Held;
};
