#pragma once

class EffectReceiveItem;
namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace scene::ui {

/// The theme card of the level-won screen and its two buttons.
struct ThemeCard {
    EffectReceiveItem* effect = nullptr;
    engine::Button* get = nullptr;     ///< take it for a rewarded advert
    engine::Button* refuse = nullptr;  ///< no thanks
};

/// A full-screen card reveal under `screen`, hidden until a gift is won: a dim backdrop,
/// turning rays behind the card, the card with its back and its face, and the buttons.
ThemeCard BuildThemeCard(engine::Transform& screen);

}  // namespace scene::ui
