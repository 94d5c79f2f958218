#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameLayers.h"
#include "game/config/AssetNames.h"
#include "game/config/ConfigError.h"
#include "util/FieldTable.h"

/// Which file each part of a loaded configuration came from (a record written as a file name
/// in its parent is read from that file).
using ConfigLinks = std::map<Korvo::RecordId, std::string>;

template <class R>
struct ConfigLoad {
    std::shared_ptr<R> record;  ///< set when loading succeeded
    std::optional<ConfigError> error;
    ConfigLinks links;
    explicit operator bool() const { return !error; }
};

/// Reads configuration records from the JSON files of one folder. A record member may hold the
/// record itself or the name of another file in the folder that holds it. Every member must be
/// present; the first problem found ends the load with a ConfigError naming the file and the
/// member. With asset names given, every reference must name a known asset.
class ConfigLoader {
  public:
    static constexpr const char* GAME_CONFIG_FILE = "game.json";

    /// The game's layers are named first: its records give layer masks by name.
    explicit ConfigLoader(std::filesystem::path dir, const AssetNames* names = nullptr)
        : m_Dir(std::move(dir)), m_Names(names) {
        GameLayerTable::Install();
    }

    template <class R>
    ConfigLoad<R> Load(const std::string& file) const {
        ConfigLoad<R> out;
        auto record = std::make_shared<R>();
        try {
            ReadRoot(file, Korvo::RecordId::Of(*record), out.links,
                     [&record](const nlohmann::json& j, Korvo::JsonReader& reader) {
                         Korvo::FieldCodec<R>::ReadObject(*record, j, reader);
                     });
            out.record = std::move(record);
        } catch (const Korvo::FieldError& e) {
            out.error = ConfigError(e);
            out.links.clear();
        }
        return out;
    }

    /// Writes `part` of a loaded configuration back to the file it was read from; the parts
    /// below it that have files of their own stay links. Nothing is written on failure.
    template <class R>
    std::optional<ConfigError> Save(const R& part, const ConfigLinks& links) const {
        auto it = links.find(Korvo::RecordId::Of(part));
        if (it == links.end()) return ConfigError("", "", "the record was not read from a file of its own");
        return WriteFile(it->second,
                         Korvo::FieldCodec<R>::Write(part, *MakeWriter(links, Korvo::RecordId::Of(part))));
    }

    const std::filesystem::path& dir() const { return m_Dir; }

  private:
    using ReadFn = std::function<void(const nlohmann::json&, Korvo::JsonReader&)>;
    void ReadRoot(const std::string& file, const Korvo::RecordId& record, ConfigLinks& links,
                  const ReadFn& read) const;
    std::unique_ptr<Korvo::JsonWriter> MakeWriter(const ConfigLinks& links,
                                                  const Korvo::RecordId& self) const;
    std::optional<ConfigError> WriteFile(const std::string& file, const nlohmann::json& j) const;

    std::filesystem::path m_Dir;
    const AssetNames* m_Names;
};
