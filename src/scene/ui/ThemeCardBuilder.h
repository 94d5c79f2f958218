#pragma once
#include <string>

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

/// The same reveal named `name`, with `title` over the card and `caption` on its face, and
/// one claim button instead of the two.
EffectReceiveItem* BuildClaimCard(engine::Transform& screen, const std::string& name,
                                  const std::string& title, const std::string& caption);

}  // namespace scene::ui
