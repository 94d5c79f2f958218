/*
 * Loads a folder of JSON template files and builds its balls, effects and levels as objects in the
 * template scene. Load runs the whole path: the old templates are taken down, the files are
 * parsed, the art is read into `m_Art`, and the builders then draw on that art by name. The name
 * lists record each object built, which is how TakeDown finds them again, after a failure as well
 * as before the next load. Art is handed to the shared libraries only once every template has been
 * built.
 */
#include "scene/TemplateLibrary.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/Scene.h"
#include "engine/platform/Json.h"
#include "game/GameLayers.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/flow/ThemeSprites.h"
#include "scene/BallTemplateBuilder.h"
#include "scene/EffectTemplateBuilder.h"
#include "scene/JsonFields.h"
#include "scene/LevelTemplateBuilder.h"
#include "scene/LevelTemplateExtends.h"
#include "util/FieldError.h"

namespace fs = std::filesystem;
using Korvo::JsonReader;

namespace {

const std::initializer_list<std::string_view> SECTIONS = {"textures", "meshes",          "materials",
                                                          "sprites",  "physicMaterials", "balls",
                                                          "levels",   "effects",         "rangeRemovers"};

}  // namespace

// Parses the whole folder before anything is built, so broken JSON in the last file stops the load
// before the first template is made.
std::vector<TemplateLibrary::File> TemplateLibrary::ReadFiles(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        throw Korvo::FieldError(dir.string(), "", "is not a folder of template files");
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    // A directory is listed in no guaranteed order; sorting makes the build order, and which error
    // is met first, the same on every run.
    std::sort(paths.begin(), paths.end());
    std::vector<File> files;
    for (const fs::path& p : paths) {
        // Errors show the folder's own name and the file's, without the path leading to them.
        File f{(dir.filename() / p.filename()).string(), {}};
        std::ifstream in(p);
        engine::Result<nlohmann::json> parsed = engine::Json::ParseStream(in);
        if (!parsed) throw Korvo::FieldError(f.name, "", "is not valid JSON: " + parsed.Error());
        f.json = std::move(*parsed);
        JsonReader reader(f.name);
        JsonFields check(f.json, reader, SECTIONS);
        files.push_back(std::move(f));
    }
    if (files.empty()) throw Korvo::FieldError(dir.string(), "", "holds no template files (*.json)");
    return files;
}

void TemplateLibrary::ReadArt(const std::vector<File>& files) {
    using Reader = void (ArtLibrary::*)(const nlohmann::json&, JsonReader&);
    // Later kinds name earlier ones: materials their textures, sprites theirs.
    const std::pair<const char*, Reader> kinds[] = {
        {"textures", &ArtLibrary::ReadTextures},
        {"meshes", &ArtLibrary::ReadMeshes},
        {"materials", &ArtLibrary::ReadMaterials},
        {"sprites", &ArtLibrary::ReadSprites},
        {"physicMaterials", &ArtLibrary::ReadPhysicMaterials},
    };
    // Kinds form the outer loop and files the inner one, so a material in the first file can use a
    // texture from the last. Swapping the loops would make references depend on file names.
    for (const auto& [section, read] : kinds) {
        for (const File& f : files) {
            if (!f.json.contains(section)) continue;
            JsonReader reader(f.name);
            JsonReader::Scope scope(reader, section);
            (m_Art.*read)(f.json[section], reader);
        }
    }
}

void TemplateLibrary::BuildBalls(const std::vector<File>& files) {
    for (const File& f : files) {
        if (!f.json.contains("balls")) continue;
        JsonReader reader(f.name);
        JsonReader::Scope scope(reader, "balls");
        const nlohmann::json& list = f.json["balls"];
        if (!list.is_array()) reader.Fail("expected a list of ball templates");
        for (size_t i = 0; i < list.size(); ++i) {
            JsonReader::Scope item(reader, i);
            const BallTemplateDesc desc = BallTemplateDesc::Read(list[i], reader);
            // The name is stored as soon as the ball exists, so if a later entry fails, TakeDown
            // still finds this one.
            m_Balls.push_back(BallTemplateBuilder::Build(desc, m_Art, reader)->name);
        }
    }
}

void TemplateLibrary::BuildEffects(const std::vector<File>& files) {
    using Build = engine::GameObject* (*)(const nlohmann::json&, const ArtLibrary&, JsonReader&);
    const std::pair<const char*, Build> kinds[] = {
        {"effects", &EffectTemplateBuilder::BuildEffect},
        {"rangeRemovers", &EffectTemplateBuilder::BuildRangeRemover}};
    // The effects of all files are built before the first range remover. Both kinds share
    // `m_Effects`, since they are taken down and listed alike.
    for (const auto& [section, build] : kinds) {
        for (const File& f : files) {
            if (!f.json.contains(section)) continue;
            JsonReader reader(f.name);
            JsonReader::Scope scope(reader, section);
            const nlohmann::json& list = f.json[section];
            if (!list.is_array()) reader.Fail("expected a list of templates");
            for (size_t i = 0; i < list.size(); ++i) {
                JsonReader::Scope item(reader, i);
                m_Effects.push_back(build(list[i], m_Art, reader)->name);
            }
        }
    }
}

// Works in two passes: the first gathers the entries of all files, the second resolves and builds
// them. A level can therefore extend one that stands later in the list or in another file.
void TemplateLibrary::BuildLevels(const std::vector<File>& files) {
    std::vector<LevelTemplateExtends::Entry> entries;
    for (const File& f : files) {
        if (!f.json.contains("levels")) continue;
        JsonReader reader(f.name);
        JsonReader::Scope scope(reader, "levels");
        const nlohmann::json& list = f.json["levels"];
        if (!list.is_array()) reader.Fail("expected a list of level templates");
        // The entry points into the parsed JSON instead of copying it, so `files` must neither
        // change nor go away until the second pass is done.
        for (size_t i = 0; i < list.size(); ++i) entries.push_back({f.name, i, &list[i]});
    }
    LevelTemplateExtends extends(entries);
    for (const LevelTemplateExtends::Entry& e : entries) {
        JsonReader reader(e.file);
        JsonReader::Scope scope(reader, "levels");
        JsonReader::Scope item(reader, e.index);
        // Merging works on the JSON, so a base does not have to be built before the levels that
        // extend it.
        const nlohmann::json merged = extends.Resolve(e, reader);
        const LevelTemplateDesc desc = LevelTemplateDesc::Read(merged, reader);
        m_Levels.push_back(LevelTemplateBuilder::Build(desc, m_Art, reader)->name);
    }
}

// Replaces whatever was loaded before. It returns nothing on success and the error on a bad file,
// in which case no templates remain, not even the earlier ones.
std::optional<ConfigError> TemplateLibrary::Load(const fs::path& dir) {
    // Has to come first: the old levels still hold their names, and LevelTemplateBuilder refuses a
    // name that is already taken.
    TakeDown();
    GameLayerTable::Install();  // the templates put their objects on the game's layers by name
    try {
        const std::vector<File> files = ReadFiles(dir);
        ReadArt(files);
        BuildBalls(files);
        BuildEffects(files);
        BuildLevels(files);
    } catch (const Korvo::FieldError& e) {
        // Removes the templates built before the failing entry, so a failed load does not leave
        // part of a set in the scene.
        TakeDown();
        return ConfigError(e);
    }
    Publish();
    return std::nullopt;
}

void TemplateLibrary::TakeDown() {
    for (const std::vector<std::string>* names : {&m_Balls, &m_Levels, &m_Effects}) {
        for (const std::string& name : *names) {
            // The object may already be gone, so a name that is not found is passed over.
            if (engine::GameObject* go = engine::SceneManager::Templates().FindRoot(name))
                go->DestroyImmediate();
        }
    }
    m_Balls.clear();
    m_Levels.clear();
    m_Effects.clear();
    // The art goes last, after the objects that use it have been destroyed.
    m_Art = ArtLibrary();
}

// Sprites go to ThemeSprites, the other kinds to AssetLibrary. Physic materials are not published;
// the builders take them straight from `m_Art`.
void TemplateLibrary::Publish() const {
    for (const auto& [name, material] : m_Art.materials()) AssetLibrary::AddMaterial(name, material);
    for (const auto& [name, texture] : m_Art.textures()) AssetLibrary::AddTexture(name, texture);
    for (const auto& [name, mesh] : m_Art.meshes()) AssetLibrary::AddMesh(name, mesh);
    for (const auto& [name, sprite] : m_Art.sprites()) ThemeSprites::Add(name, sprite);
}

// Balls, levels and effects are all listed under "template", range removers included, while the
// art keeps a kind for each type.
AssetNames TemplateLibrary::Names() const {
    AssetNames names;
    for (const std::vector<std::string>* list : {&m_Balls, &m_Levels, &m_Effects}) {
        for (const std::string& name : *list) names.Add("template", name);
    }
    for (const auto& [name, m] : m_Art.materials()) names.Add("material", name);
    for (const auto& [name, t] : m_Art.textures()) names.Add("texture", name);
    for (const auto& [name, s] : m_Art.sprites()) names.Add("sprite", name);
    for (const auto& [name, m] : m_Art.meshes()) names.Add("mesh", name);
    return names;
}
