/*
 * Rebuilds an A/B test's variant names and ratios from its first variant, either on a config in
 * memory or on one entry of a JSON file. The file version loads the whole document, passes the
 * matching entry through the in-memory version and writes the whole document back. Failures are
 * returned as a Status, and the file is not opened for writing until the new values have been
 * worked out.
 */
#include "analytics/abtest/ABTestDefaults.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"
#include "util/FieldError.h"
#include "util/JsonReader.h"

namespace Korvo {

namespace {
constexpr const char* VERSION_MARK = "_v";

/// The text between the first and the second "_v" (or the end), as a whole number.
std::optional<int> FirstVariantNumber(const std::string& name) {
    // For `shop_v3_v7` the first mark is at 4, the digits begin at 6 and the second mark is at 7,
    // so the result is 3.
    const std::size_t first = name.find(VERSION_MARK);
    if (first == std::string::npos) return std::nullopt;
    // The 2 is the length of VERSION_MARK and must change with it.
    const std::size_t begin = first + 2;
    // Without a second mark, find returns npos, which min cuts down to the end of the name.
    const std::size_t end = std::min(name.find(VERSION_MARK, begin), name.size());
    int n = 0;
    const char* from = name.data() + begin;
    const char* to = name.data() + end;
    auto [ptr, ec] = std::from_chars(from, to, n);
    // from_chars stops at the first character that is not part of the number, so `ptr != to`
    // rejects names such as `shop_v3b`. A number too large for int is rejected through `ec`.
    if (ec != std::errc() || ptr != to || from == to) return std::nullopt;
    return n;
}

// Member order is kept, so a rewrite changes only the edited lines of a hand-kept file.
engine::Result<nlohmann::ordered_json> ReadJson(const std::filesystem::path& file) {
    using R = engine::Result<nlohmann::ordered_json>;
    std::ifstream in(file, std::ios::binary);
    if (!in) return R::Failure(file.string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    if (engine::Status depth = engine::Json::CheckDepth(all); !depth)
        return R::Failure(file.string() + ": not JSON text: " + depth.Error());
    // With exceptions turned off, bad text gives a discarded value, which is tested next.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(all, nullptr, false);
    if (value.is_discarded()) return R::Failure(file.string() + ": not JSON text");
    return value;
}
}  // namespace

engine::Status SetDefaultRatioAndAB(ABTestConfig& config) {
    if (config.ListEventsAB.empty())
        return engine::Status::Failure("A/B test \"" + config.KeyName + "\" has no variants");
    const std::optional<int> n = FirstVariantNumber(config.ListEventsAB[0]);
    if (!n)
        return engine::Status::Failure("A/B test \"" + config.KeyName + "\": first variant \"" +
                                       config.ListEventsAB[0] + "\" is not of the form <name>_v<number>");
    // Equal weights replace the old ratios, and the list ends up exactly as long as the variant
    // list.
    config.ListRandomRatio.assign(config.ListEventsAB.size(), 1);
    // Entry 0 stays as written; the others are built from KeyName. With KeyName `shop` and a first
    // variant `shop_v3`, three entries become `shop_v3`, `shop_v4` and `shop_v5`.
    for (std::size_t i = 1; i < config.ListEventsAB.size(); ++i)
        config.ListEventsAB[i] = config.KeyName + VERSION_MARK + std::to_string(*n + int(i));
    return {};
}

engine::Status SetDefaultRatioAndABInFile(const std::filesystem::path& servicesConfig,
                                          const std::string& keyName) {
    engine::Result<nlohmann::ordered_json> root = ReadJson(servicesConfig);
    if (!root) return engine::Status::Failure(root.Error());
    const std::string name = servicesConfig.string();
    // Asking contains first matters because operator[] on a mutable object would insert the
    // missing key.
    nlohmann::ordered_json* tests = root->contains("abTestConfigs") ? &(*root)["abTestConfigs"] : nullptr;
    if (!tests || !tests->is_array())
        return engine::Status::Failure(name + ": abTestConfigs: expected a list");
    for (std::size_t i = 0; i < tests->size(); ++i) {
        nlohmann::ordered_json& entry = (*tests)[i];
        if (!entry.is_object() || !entry.contains("KeyName") || entry["KeyName"] != keyName) continue;
        ABTestConfig config;
        try {
            JsonReader reader(name);
            // Dumping and parsing again turns the ordered entry into the plain json type handed to
            // the field reader.
            ABTestConfig::Fields().FromJson(config, nlohmann::json::parse(entry.dump()), reader);
        } catch (const FieldError& e) {
            return engine::Status::Failure(e.what());
        }
        if (engine::Status done = SetDefaultRatioAndAB(config); !done) return done;
        // Only these two keys are replaced, so the entry's other members stay as they were read.
        entry["ListEventsAB"] = config.ListEventsAB;
        entry["ListRandomRatio"] = config.ListRandomRatio;
        std::ofstream out(servicesConfig, std::ios::binary | std::ios::trunc);
        out << root->dump(2) << '\n';
        if (!out) return engine::Status::Failure(name + ": cannot be written");
        return {};
    }
    return engine::Status::Failure(name + ": no A/B test with KeyName \"" + keyName + "\"");
}

}  // namespace Korvo
