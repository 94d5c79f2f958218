#pragma once
#include <array>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Camera;
class EventTrigger;
class Image;
class InputField;
class LogViewer;
class FpsDisplay;
class ScrollRect;
class Slider;
class Text;
class UICameraView;
}  // namespace engine

namespace gallery {

struct Options {
    /// Also show the developer GUI (log viewer and frame rate) over the gallery.
    bool devGui = false;
};

/// Every widget of the UI toolkit on one portrait screen, in the look of a casual game.
struct Gallery {
    engine::GameObject* canvas = nullptr;
    engine::Text* status = nullptr;
    engine::Button* play = nullptr;
    engine::EventTrigger* hold = nullptr;
    engine::Button* locked = nullptr;
    engine::Slider* volume = nullptr;
    engine::Slider* progress = nullptr;
    engine::Image* timer = nullptr;
    engine::InputField* name = nullptr;
    engine::ScrollRect* shop = nullptr;
    engine::GameObject* shopView = nullptr;
    std::array<engine::UICameraView*, 3> ballViews{};
    engine::LogViewer* log = nullptr;
    engine::FpsDisplay* fps = nullptr;
};

/// Builds the gallery in the active scene (the developer GUI must be initialised when
/// `devGui` is asked for).
Gallery Build(const Options& options = {});

}  // namespace gallery
