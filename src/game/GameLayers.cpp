/*
 * Registers the game's layer names with the engine under fixed slot numbers, so "Ball" is slot 9;
 * a repeated call writes the same pairs.
 */
#include "game/GameLayers.h"

#include <utility>

#include "engine/core/Layers.h"

namespace GameLayerTable {

void Install() {
    static constexpr std::pair<int, const char*> kLayers[] = {
        {1, "TransparentFX"}, {4, "Water"},     {5, "UI"},           {8, "Checker"},
        {9, "Ball"},          {10, "BallBlur"}, {11, "BallPreview"}, {12, "Tube"},
    };
    for (const auto& [layer, name] : kLayers) engine::Layers::SetName(layer, name);
}

}  // namespace GameLayerTable
