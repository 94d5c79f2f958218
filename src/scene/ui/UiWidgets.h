#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

/// The interface's ready-made widgets, built from the style helpers.
namespace scene::ui {

/// A round bubbly button; `icon` is a toolkit icon name, or empty when the caller composes one.
engine::Button* RoundButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 at, float size, engine::Color fill, const std::string& icon = "");
/// A pill-shaped button with a bold label (its child "Label").
engine::Button* PillButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 at, engine::Vector2 size, engine::Color fill,
                           const std::string& text, int fontSize);
/// The small white badge with the video icon that marks an action paid by an advert.
engine::GameObject* VideoMarker(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                                float size = 64.f);
/// A round count badge; its label is the badge's child `labelName`.
engine::Text* CountBadge(const std::string& name, const std::string& labelName, engine::Transform& parent,
                         engine::Vector2 at, float size, engine::Color fill);
/// A progress bar: a pale track with a `fill` coloured fill driven by its slider (not
/// draggable), inset by `inset`; the caller adds what lies over it.
engine::Slider* ProgressBar(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color fill, float inset);
/// The gold counter's pill: a coin and the amount. Returns the label; `coin` gets the coin icon.
engine::Text* GoldPill(engine::GameObject& pill, engine::GameObject** coin);

// Icons drawn from simple parts over a button (they let the pointer through).
void SkipIcon(engine::Transform& button, float size);
void VibrationIcon(engine::Transform& button, float size);
void SoundIcon(engine::Transform& button, float size);
void ShakeIcon(engine::Transform& button, float size);
void ShopIcon(engine::Transform& button, float size);
void RaiseLineIcon(engine::Transform& button, float size);
void TargetIcon(engine::Transform& button, float size);

}  // namespace scene::ui
