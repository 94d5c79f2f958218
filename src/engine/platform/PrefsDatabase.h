#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A stored preference: the three kinds a phone engine's preference store knows.
using PrefValue = std::variant<int, float, std::string>;
/// Pending writes of one save: a value to store, or nullopt to delete the key.
using PrefChanges = std::map<std::string, std::optional<PrefValue>>;

/// The SQLite file behind the preference store: WAL, full sync, one table of key and
/// value, every statement prepared once with bound values.
class PrefsDatabase {
  public:
    enum class Failure {
        Damaged,      ///< not a database, corrupt, or foreign content: set it aside
        Unavailable,  ///< locked, no permission, I/O: leave the file alone
    };
    struct OpenError {
        Failure kind;
        std::string message;
    };

    enum class Mode {
        ReadWrite,  ///< created when absent
        ReadOnly,   ///< an existing file whose folder or file cannot be written: shown, never saved
    };
    /// Opens and checks the file with PRAGMA quick_check; a link at its name is refused, and an
    /// empty (0-byte) file counts as damaged: SQLite would take it for a new store.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, OpenError& error,
                                               Mode mode = Mode::ReadWrite);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Every stored value; rows of a kind the store does not write are skipped with a warning.
    Result<std::map<std::string, PrefValue>> LoadAll();
    /// One transaction: optionally delete everything, then apply `changes`. All or nothing.
    Status Write(bool clearFirst, const PrefChanges& changes);

    /// Renames `file` and its WAL and shared-memory companions with a timestamp suffix;
    /// answers the new name of the main file (empty when there was nothing to move).
    static std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

  private:
    explicit PrefsDatabase(sqlite3* db) : m_db(db) {}
    bool Prepare(OpenError& error, bool readOnly);
    Status Exec(const char* sql);
    Status Step(sqlite3_stmt* statement, const char* what);
    Status Apply(const std::string& key, const std::optional<PrefValue>& value);
    std::string LastError() const;

    sqlite3* m_db;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_clear = nullptr;
    sqlite3_stmt* m_select = nullptr;
};

}  // namespace engine
