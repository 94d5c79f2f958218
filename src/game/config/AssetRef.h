#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "util/FieldCodec.h"

/// What a configuration names by text; the scene and the renderer resolve the names.
enum class AssetKind { Template, Material, Sprite, Texture, Mesh };

constexpr const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Material:
            return "material";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Mesh:
            return "mesh";
    }
    return "asset";
}

/// A reference to an asset by name. Object templates (levels, balls, effects) must always be
/// named; art references may be null (none).
template <AssetKind K>
struct AssetRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetRef&) const = default;
};

using TemplateRef = AssetRef<AssetKind::Template>;
using MaterialRef = AssetRef<AssetKind::Material>;
using SpriteRef = AssetRef<AssetKind::Sprite>;
using TextureRef = AssetRef<AssetKind::Texture>;
using MeshRef = AssetRef<AssetKind::Mesh>;

template <AssetKind K>
struct Korvo::FieldCodec<AssetRef<K>> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const AssetRef<K>& v, JsonWriter&) {
        return v.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
    static void Read(AssetRef<K>& v, const nlohmann::json& j, JsonReader& r) {
        constexpr bool required = K == AssetKind::Template;
        if (j.is_null() && !required) {
            v.name.clear();
            return;
        }
        if (!j.is_string() || j.get<std::string>().empty())
            r.Fail(std::string("expected the name of a ") + AssetKindName(K) + (required ? "" : " or null") +
                   ", found " + j.dump());
        v.name = j.get<std::string>();
        r.CheckReference(AssetKindName(K), v.name);
    }
};

/// A set of physics or camera layers.
struct LayerMask {
    uint32_t value = 0;
    bool operator==(const LayerMask&) const = default;
};

/// Written as the list of layer names (a number when a layer has no name); read from either.
template <>
struct Korvo::FieldCodec<LayerMask> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const LayerMask& v, JsonWriter&);
    static void Read(LayerMask& v, const nlohmann::json& j, JsonReader& r);
};
