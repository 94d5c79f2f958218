#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Process-wide settings: `--config KEY=VALUE` on the command line, the services
/// configuration, tests. Every tunable of the host that is not game content lives here
/// (advert stand-in behaviour, service hosts, secure-store phrases, the data dir ...).
class Settings {
  public:
    static void Set(const std::string& key, const std::string& value);
    static void Erase(const std::string& key);
    static bool Has(const std::string& key);
    static std::optional<std::string> Get(const std::string& key);

    static std::string GetString(const std::string& key, const std::string& fallback);
    /// A value that is present but not a number is a caller's error: logged once, fallback used.
    static int GetInt(const std::string& key, int fallback);
    static double GetFloat(const std::string& key, double fallback);
    /// true/false, 1/0, yes/no, on/off.
    static bool GetBool(const std::string& key, bool fallback);

    /// Parses "KEY=VALUE"; false (nothing set) when there is no '=' or the key is empty.
    static bool ParseAssignment(const std::string& text);

    static std::map<std::string, std::string> All();
    /// Tests start from a clean slate.
    static void Clear();
};

}  // namespace engine
