/*
 * Reads a configuration that may be spread over several linked JSON files, and writes single parts
 * of it back. ReadRoot parses the first file and passes it to the caller's function along with a
 * LinkedReader, whose ReadLinked does the same for each file named inside, however deeply nested.
 * Both note in ConfigLinks which file a record came from. Saving depends on those notes:
 * LinkWriter uses them to tell which records are written as a file name instead of in full.
 * Problems found while reading are thrown as FieldError, while a failed open or rename during
 * saving is returned.
 */
#include "game/config/ConfigLoader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/Json.h"
#include "engine/time/Log.h"

namespace {

using Korvo::FieldError;
using Korvo::JsonReader;
using nlohmann::json;

// Configuration files are named relative to the configuration folder and never leave it.
bool IsConfigFileName(const std::string& ref) {
    // "boss/line.json" passes; "a/../b.json" is refused even though it would resolve inside the
    // folder. The extension must match in lower case.
    const std::filesystem::path p(ref);
    if (ref.empty() || p.is_absolute() || p.extension() != ".json") return false;
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::string WithoutJsonPrefix(const std::string& what) {
    // nlohmann prefixes "[json.exception.parse_error.101] "; the rest names line and column.
    const size_t close = what.find("] ");
    // Searching backwards from position 0 matches only at the very start, so a message without the
    // prefix comes back whole.
    return what.rfind("[json.exception.", 0) == 0 && close != std::string::npos ? what.substr(close + 2)
                                                                                : what;
}

// Follows links between files, remembering where each part came from.
class LinkedReader : public JsonReader {
  public:
    // The root file counts as open from the start, so a link back to it is caught like any other
    // loop.
    LinkedReader(const std::filesystem::path& dir, const std::string& file, const AssetNames* names,
                 ConfigLinks& links)
        : JsonReader(file), m_Dir(dir), m_Names(names), m_Links(links), m_Open{file} {}

    // Empty with `why` set when the file cannot be opened; throws when it is not JSON.
    json ReadFile(const std::string& file, std::string& why) const {
        std::ifstream in(m_Dir / file, std::ios::binary);
        if (!in) {
            why = std::strerror(errno);
            return json();
        }
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        // Runs on the raw text, so a file nested too deeply is refused before a json tree is built
        // from it.
        if (engine::Status depth = engine::Json::CheckDepth(all); !depth)
            throw FieldError(file, "", "is not valid JSON: " + depth.Error());
        try {
            return json::parse(all);
        } catch (const json::exception& e) {  // a syntax error, or a number such as 1e400
            throw FieldError(file, "", "is not valid JSON: " + WithoutJsonPrefix(e.what()));
        }
    }

    void ReadLinked(const std::string& ref, const Korvo::RecordId& record,
                    const std::function<void(const json&)>& read) override {
        if (!IsConfigFileName(ref))
            Fail("\"" + ref +
                 "\" is not a configuration file (a relative .json name inside the configuration folder)");
        // If a.json links to b.json and b.json links to a.json, the second a.json is refused here
        // instead of recursing without end. Two members may still link to the same file one after
        // the other, since it is taken off the list once read.
        if (std::find(m_Open.begin(), m_Open.end(), ref) != m_Open.end())
            Fail("links to \"" + ref + "\", which is already being read");
        std::string why;
        const json j = ReadFile(ref, why);
        // `why` has to be tested rather than `j`: a file containing just null also parses to an
        // empty json.
        if (!why.empty()) Fail("the linked file \"" + ref + "\" cannot be read: " + why);
        m_Open.push_back(ref);
        ReadAsFile(ref, [&] { read(j); });
        m_Open.pop_back();
        m_Links[record] = ref;
    }

    void CheckReference(std::string_view kind, const std::string& name) override {
        if (m_Names && m_Names->Knows(kind) && !m_Names->Has(kind, name))
            Fail("unknown " + std::string(kind) + " \"" + name + "\"");
    }

  private:
    std::filesystem::path m_Dir;
    const AssetNames* m_Names;
    ConfigLinks& m_Links;
    // The chain of files being read, root first and innermost last. A throw leaves it unwound,
    // which does no harm because the reader is dropped with the failed load.
    std::vector<std::string> m_Open;
};

class LinkWriter : public Korvo::JsonWriter {
  public:
    LinkWriter(const ConfigLinks& links, const Korvo::RecordId& self) : m_Links(links), m_Self(self) {}
    const std::string* LinkOf(const Korvo::RecordId& record) const override {
        // The record being saved has a link of its own; without this exception its file would
        // receive its own name instead of its contents.
        if (record == m_Self) return nullptr;
        auto it = m_Links.find(record);
        return it == m_Links.end() ? nullptr : &it->second;
    }

  private:
    // Held by reference, so the links must outlive the writer.
    const ConfigLinks& m_Links;
    Korvo::RecordId m_Self;
};

}  // namespace

void ConfigLoader::ReadRoot(const std::string& file, const Korvo::RecordId& record, ConfigLinks& links,
                            const ReadFn& read) const {
    if (!IsConfigFileName(file))
        throw FieldError(
            file, "", "is not a configuration file (a relative .json name inside the configuration folder)");
    LinkedReader reader(m_Dir, file, m_Names, links);
    std::string why;
    const json j = reader.ReadFile(file, why);
    if (!why.empty())
        throw FieldError(file, "", "cannot be read from " + (m_Dir / file).string() + ": " + why);
    read(j, reader);
    // Reached only when the whole read succeeded; a throw from `read` skips it.
    links[record] = file;
}

std::unique_ptr<Korvo::JsonWriter> ConfigLoader::MakeWriter(const ConfigLinks& links,
                                                            const Korvo::RecordId& self) const {
    return std::make_unique<LinkWriter>(links, self);
}

// Written beside the file and renamed over it, so a failed write never leaves half a file.
std::optional<ConfigError> ConfigLoader::WriteFile(const std::string& file, const nlohmann::json& j) const {
    const std::filesystem::path target = m_Dir / file;
    // "game.json" is written as "game.json.tmp" in the same folder, which keeps the rename within
    // one file system.
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(2) << '\n';
        if (!out) return ConfigError(file, "", std::string("cannot be written: ") + std::strerror(errno));
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return ConfigError(file, "", "cannot be replaced: " + ec.message());
    }
    engine::Log::Info("saved " + target.string());
    return std::nullopt;
}
