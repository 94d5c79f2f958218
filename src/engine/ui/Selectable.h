#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

/// Base of the widgets the player presses (button, slider, input field): the interactable
/// switch and the colour tint of the target graphic for normal, pressed and disabled.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.f;
        float fadeDuration = 0.1f;  ///< real seconds
    };
    enum class Transition { None, ColorTint };

    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return m_interactable; }
    /// The disabled look is shown at once.
    void SetInteractable(bool interactable);
    /// Interactable, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    /// Held down by the pointer right now.
    bool isPressed() const { return m_pressed && IsInteractable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitRefs(RefVisitor& visitor) override;

  protected:
    /// Re-aims the tint at the current state; `instant` skips the fade.
    void RefreshState(bool instant);

  private:
    bool m_interactable = true;
    bool m_pressed = false;
    Color m_from = Color::White();
    Color m_to = Color::White();
    float m_fade = 1.f;  // 0..1 through the current fade
};

}  // namespace engine
