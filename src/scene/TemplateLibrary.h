#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/config/AssetNames.h"
#include "game/config/ConfigError.h"
#include "scene/ArtLibrary.h"

/// The authored templates and their art, read from the template files (every *.json of one
/// folder, by name): art first ("textures", "meshes", "materials", "sprites",
/// "physicMaterials"), then "balls", then "levels" (a level may "extends" another by name
/// and change only some members). Templates go into the host's template library by name;
/// the art is also handed to the gameplay's asset lookup.
class TemplateLibrary {
  public:
    static constexpr const char* DEFAULT_DIR = "templates";

    /// Builds everything; the first problem ends the load with a ConfigError naming the file
    /// and the member, and whatever was built is taken down again.
    std::optional<ConfigError> Load(const std::filesystem::path& dir);

    const ArtLibrary& art() const { return m_Art; }
    /// Names of the templates built, in file order.
    const std::vector<std::string>& balls() const { return m_Balls; }
    const std::vector<std::string>& levels() const { return m_Levels; }
    const std::vector<std::string>& effects() const { return m_Effects; }
    /// Every template and art name, for checking the configuration's references.
    AssetNames Names() const;

  private:
    struct File {
        std::string name;  ///< as errors show it: "<folder>/<file>"
        nlohmann::json json;
    };
    static std::vector<File> ReadFiles(const std::filesystem::path& dir);
    void ReadArt(const std::vector<File>& files);
    void BuildBalls(const std::vector<File>& files);
    void BuildEffects(const std::vector<File>& files);
    void BuildLevels(const std::vector<File>& files);
    void Publish() const;
    void TakeDown();

    ArtLibrary m_Art;
    std::vector<std::string> m_Balls;
    std::vector<std::string> m_Levels;
    std::vector<std::string> m_Effects;
};
