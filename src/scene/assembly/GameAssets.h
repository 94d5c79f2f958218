#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "scene/GameContent.h"
#include "scene/assembly/PlayAreaDesc.h"
#include "services/controller/ServicesConfig.h"

namespace scene {

/// Everything the game scene is built from, read from one assets folder: the templates and
/// the game configuration (GameContent), the services configuration and the play area.
struct GameAssets {
    std::filesystem::path dir;
    GameContent content;
    Korvo::ServicesConfig services;
    PlayAreaDesc playArea;

    /// Reads everything; the first problem is the one message start-up stops with, naming
    /// the file and the member ("config/shop.json: themes[2].price: ..."). Nothing of a
    /// failed load stays in the template library.
    static std::optional<std::string> Load(const std::filesystem::path& assets,
                                           std::shared_ptr<GameAssets>& out);

    /// Hands the art the gameplay looks up by name (theme backgrounds) to its registries.
    void Publish() const;

  private:
    std::optional<std::string> Read(const std::filesystem::path& assets);
};

}  // namespace scene
