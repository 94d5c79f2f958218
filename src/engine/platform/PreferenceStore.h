#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/context/Context.h"
#include "engine/platform/PrefsDatabase.h"

namespace engine {

/// The device's preference store, as a phone game engine gives it: int, float and string
/// values under string keys. Writes are visible at once; Save() makes them durable in one
/// transaction. Unsaved writes may be lost when the process dies, saved ones never are.
/// A getter asked for a kind other than the stored one answers its default.
/// Safe to call from any thread.
class PreferenceStore {
  public:
    /// Opens (or creates) the SQLite file. A damaged file is set aside with a warning and
    /// the store starts empty; a file that cannot be used at all leaves a store that works
    /// in memory and reports every Save as failed.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The process-wide store: `prefs.sqlite3` in DataDir(), opened on first use.
    static PreferenceStore& Instance();
    /// Points the process-wide store at `file` (tests, a changed data dir). Unsaved writes
    /// of the previous file are dropped.
    static void OpenInstance(const std::filesystem::path& file);
    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes every change since the last save in one transaction; false (logged) when the
    /// file cannot take it, in which case the changes stay pending for the next Save.
    bool Save();

    std::vector<std::string> Keys() const;
    const std::filesystem::path& Path() const { return m_path; }
    /// False when the file could not be opened or only read, so changes live only in memory.
    bool Durable() const;

    /// The game's store outlives every object that may save into it.
    static constexpr Teardown TEARDOWN = Teardown::Platform;

  private:
    friend class Context;
    PreferenceStore() = default;
    static PreferenceStore& Shared();
    void Open(std::filesystem::path file);
    void Set(const std::string& key, PrefValue value);
    template <typename T>
    T Get(const std::string& key, T fallback) const;
    void OpenInstanceIfNeeded();

    mutable std::mutex m_mutex;
    std::filesystem::path m_path;
    std::unique_ptr<PrefsDatabase> m_db;
    std::map<std::string, PrefValue> m_values;
    PrefChanges m_pending;
    bool m_clearPending = false;
    bool m_readOnly = false;
    bool m_toldReadOnly = false;
};

}  // namespace engine
