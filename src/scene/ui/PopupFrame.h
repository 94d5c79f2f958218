#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace scene::ui {

/// The common body of a popup: a full-screen "Blur" backdrop that takes the presses meant
/// for what lies under it, a white card with a coloured title ribbon, and a round close
/// button at the card's top right.
struct PopupFrame {
    engine::GameObject* root = nullptr;  ///< hidden; add the popup behaviour here
    engine::Transform* card = nullptr;
    engine::Button* close = nullptr;
};

PopupFrame BuildPopupFrame(engine::Transform& parent, const std::string& name, const std::string& title,
                           engine::Vector2 cardSize, engine::Color ribbon, float cardY = 0.f);

}  // namespace scene::ui
