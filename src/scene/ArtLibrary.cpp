/*
 * Fills five name-to-asset maps from JSON lists and answers lookups by name. The public Read
 * methods all go through ReadList, which checks the list, the name and duplicates, then hands each
 * entry to a callback that builds the asset with ArtReaders. Materials and sprites look up their
 * textures in this same library while they are built, so the textures they name must be read
 * first. The Need methods turn a null lookup into a reader failure.
 */
#include "scene/ArtLibrary.h"

#include "scene/ArtReaders.h"
#include "scene/JsonFields.h"

// Entries are stored one at a time as they are read, so when entry 2 fails, entries 0 and 1 are
// already in the map.
template <class T, class F>
void ArtLibrary::ReadList(std::map<std::string, std::shared_ptr<T>>& into, const char* kind,
                          const nlohmann::json& list, Korvo::JsonReader& reader, F&& readOne) {
    if (!list.is_array()) reader.Fail(std::string("expected a list of ") + kind + "s");
    for (size_t i = 0; i < list.size(); ++i) {
        Korvo::JsonReader::Scope scope(reader, i);
        // The order of the tests matters: contains guards the const operator[], which must not be
        // given an absent key, and is_string guards the get.
        if (!list[i].is_object() || !list[i].contains("name") || !list[i]["name"].is_string() ||
            list[i]["name"].get<std::string>().empty())
            reader.Fail(std::string("each ") + kind + " needs a \"name\"");
        const std::string name = list[i]["name"].get<std::string>();
        // Tested before readOne, so a duplicate fails at its "name" member without building
        // anything. Names are unique within one kind only: a texture and a mesh may share one.
        if (into.count(name)) {
            Korvo::JsonReader::Scope nameScope(reader, "name");
            reader.Fail(std::string("a ") + kind + " called \"" + name + "\" already exists");
        }
        std::shared_ptr<T> made = readOne(list[i], reader);
        into.emplace(name, std::move(made));
    }
}

void ArtLibrary::ReadTextures(const nlohmann::json& list, Korvo::JsonReader& reader) {
    ReadList(m_Textures, "texture", list, reader,
             [](const nlohmann::json& j, Korvo::JsonReader& r) { return ArtReaders::ReadTexture(j, r); });
}

void ArtLibrary::ReadMeshes(const nlohmann::json& list, Korvo::JsonReader& reader) {
    ReadList(m_Meshes, "mesh", list, reader,
             [](const nlohmann::json& j, Korvo::JsonReader& r) { return ArtReaders::ReadMesh(j, r); });
}

void ArtLibrary::ReadMaterials(const nlohmann::json& list, Korvo::JsonReader& reader) {
    // Captures this because a material's "texture" is resolved through NeedTexture on this
    // library.
    ReadList(m_Materials, "material", list, reader, [this](const nlohmann::json& j, Korvo::JsonReader& r) {
        return ArtReaders::ReadMaterial(j, r, *this);
    });
}

void ArtLibrary::ReadSprites(const nlohmann::json& list, Korvo::JsonReader& reader) {
    ReadList(m_Sprites, "sprite", list, reader, [this](const nlohmann::json& j, Korvo::JsonReader& r) {
        return ArtReaders::ReadSprite(j, r, *this);
    });
}

void ArtLibrary::ReadPhysicMaterials(const nlohmann::json& list, Korvo::JsonReader& reader) {
    ReadList(
        m_PhysicMaterials, "physic material", list, reader,
        [](const nlohmann::json& j, Korvo::JsonReader& r) { return ArtReaders::ReadPhysicMaterial(j, r); });
}

namespace {

// The kind goes only into the message. Callers may use the result without a null test, since Fail
// is relied on not to return.
template <class T>
std::shared_ptr<T> Need(std::shared_ptr<T> found, const char* kind, const std::string& name,
                        Korvo::JsonReader& reader) {
    if (!found) reader.Fail(std::string("no ") + kind + " called \"" + name + "\"");
    return found;
}

}  // namespace

engine::TexturePtr ArtLibrary::NeedTexture(const std::string& name, Korvo::JsonReader& reader) const {
    return Need(Texture(name), "texture", name, reader);
}
engine::MeshPtr ArtLibrary::NeedMesh(const std::string& name, Korvo::JsonReader& reader) const {
    return Need(Mesh(name), "mesh", name, reader);
}
engine::MaterialPtr ArtLibrary::NeedMaterial(const std::string& name, Korvo::JsonReader& reader) const {
    return Need(Material(name), "material", name, reader);
}
engine::SpritePtr ArtLibrary::NeedSprite(const std::string& name, Korvo::JsonReader& reader) const {
    return Need(Sprite(name), "sprite", name, reader);
}
std::shared_ptr<engine::PhysicMaterial> ArtLibrary::NeedPhysicMaterial(const std::string& name,
                                                                       Korvo::JsonReader& reader) const {
    return Need(PhysicMaterial(name), "physic material", name, reader);
}

// Physics materials are not covered: any kind other than these four gives false, just as an
// unknown name does.
bool ArtLibrary::Has(std::string_view kind, const std::string& name) const {
    if (kind == "material") return m_Materials.count(name) > 0;
    if (kind == "texture") return m_Textures.count(name) > 0;
    if (kind == "sprite") return m_Sprites.count(name) > 0;
    if (kind == "mesh") return m_Meshes.count(name) > 0;
    return false;
}
