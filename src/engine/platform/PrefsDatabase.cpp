/*
 * Opens, checks, reads, writes and sets aside the SQLite file that holds preferences. Open owns
 * the connection from the moment SQLite hands it over, then Prepare checks the content, creates
 * the table when writing is allowed, and compiles the four statements that the other methods
 * reuse. LoadAll walks the select statement, while Write wraps clear, upsert and delete steps in
 * one transaction. Failures leave as text, and Open also sorts them into damaged or unavailable,
 * so the caller knows whether moving the file away makes sense.
 */
#include "engine/platform/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite converts nothing: 1, 1.0 and '1' stay integer,
// float and text, and LoadAll can rebuild the same variant kind.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Extended codes keep the primary code in their low byte, hence the mask: SQLITE_IOERR_READ is
// 266, and 266 & 0xFF is 10, SQLITE_IOERR. Codes outside this list count as damage to the file.
bool IsUnavailable(int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
            return true;
        default:
            return false;
    }
}

// UTC with fixed-width fields, so names built from it sort by time.
std::string TimestampSuffix() {
    std::time_t t = std::chrono::system_clock::to_time_t(Clock::Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return file.string() + suffix;
}

/// Finalizes on scope exit; for statements used once.
struct OneShot {
    sqlite3_stmt* statement = nullptr;
    ~OneShot() { sqlite3_finalize(statement); }
};

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file, OpenError& error,
                                                   Mode mode) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link skips this test and is refused by
    // SQLITE_OPEN_NOFOLLOW below. An absent file skips it too and can still be created in
    // ReadWrite mode.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)) &&
        std::filesystem::file_size(file, ec) == 0 && !ec) {
        error = {Failure::Damaged, "the file is empty (0 bytes)"};
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const bool readOnly = mode == Mode::ReadOnly;
    // Read-only in a folder that cannot take the WAL's companions: immutable, nobody writes it.
    const std::string name = readOnly ? "file:" + file.string() + "?immutable=1" : file.string();
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
        SQLITE_OPEN_NOFOLLOW;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Takes ownership before rc is looked at, because SQLite usually returns a handle even when
    // opening fails, and that handle must be closed too. raw is null only when no handle could be
    // allocated, which is why the error text below has a second source.
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    if (rc != SQLITE_OK) {
        error = {IsUnavailable(rc) ? Failure::Unavailable : Failure::Damaged,
                 raw ? db->LastError() : sqlite3_errstr(rc)};
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A lock held by another connection is retried for up to 2000 ms before SQLITE_BUSY comes
    // back.
    sqlite3_busy_timeout(raw, 2000);
    if (!db->Prepare(error, readOnly)) return nullptr;
    return db;
}

bool PrefsDatabase::Prepare(OpenError& error, bool readOnly) {
    // Reads the code and text of the connection's latest error, so it must run directly after the
    // failing call, before another call on m_db replaces them.
    auto fail = [&](std::string what) {
        int rc = sqlite3_errcode(m_db);
        error = {IsUnavailable(rc) ? Failure::Unavailable : Failure::Damaged, what + ": " + LastError()};
        return false;
    };
    {
        OneShot check;
        if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check.statement, nullptr) != SQLITE_OK)
            return fail("quick_check");
        std::vector<std::string> rows;
        int rc;
        // An intact database answers one row, "ok"; otherwise the rows describe problems, and the
        // first one becomes the message.
        while ((rc = sqlite3_step(check.statement)) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(check.statement, 0)));
        if (rc != SQLITE_DONE) return fail("quick_check");
        if (rows.size() != 1 || rows[0] != "ok") {
            error = {Failure::Damaged, "quick_check: " + (rows.empty() ? std::string("no answer") : rows[0])};
            return false;
        }
    }
    // These statements may write, so a read-only open skips them. Its prefs table must therefore
    // exist already, or preparing the statements below fails and the file is reported as damaged.
    if (!readOnly) {
        if (Status s = Exec("PRAGMA journal_mode=WAL"); !s) return fail("journal mode");
        if (Status s = Exec("PRAGMA synchronous=FULL"); !s) return fail("synchronous");
        if (Status s = Exec(SCHEMA); !s) return fail("schema");
    }
    // Needs the table in place, since SQLite resolves table and column names while preparing. A
    // prefs table with other columns passes CREATE TABLE IF NOT EXISTS and is caught here.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_upsert,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
         "excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_clear, "DELETE FROM prefs"},
        {&m_select, "SELECT key, value FROM prefs"},
    };
    for (auto [slot, sql] : statements)
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK)
            return fail("prepare");
    return true;
}

PrefsDatabase::~PrefsDatabase() {
    // Slots that Prepare never reached are still null, and finalizing null does nothing, so a
    // half-prepared object can be destroyed as well.
    for (sqlite3_stmt* s : {m_upsert, m_delete, m_clear, m_select}) sqlite3_finalize(s);
    sqlite3_close_v2(m_db);
}

std::string PrefsDatabase::LastError() const {
    return m_db ? sqlite3_errmsg(m_db) : "no database";
}

Status PrefsDatabase::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
    // Copied before the free below, because SQLite allocated the message and it must go back
    // through sqlite3_free.
    std::string text = message ? message : LastError();
    sqlite3_free(message);
    return Status::Failure(text);
}

Status PrefsDatabase::Step(sqlite3_stmt* statement, const char* what) {
    int rc = sqlite3_step(statement);
    // Reset and unbound whatever the outcome, so the next use starts clean and no value carries
    // over. Resetting after a failed step reports that same error again, so LastError still
    // describes it.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return {};
    return Status::Failure(std::string(what) + ": " + LastError());
}

Result<std::map<std::string, PrefValue>> PrefsDatabase::LoadAll() {
    std::map<std::string, PrefValue> values;
    int rc;
    while ((rc = sqlite3_step(m_select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 0));
        // The length comes from SQLite rather than from a terminator, so a key with an embedded
        // NUL is kept whole.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(m_select, 0)));
        switch (sqlite3_column_type(m_select, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(m_select, 1);
                // SQLite integers have 64 bits. A stored 3000000000 is above INT_MAX (2147483647),
                // so it leaves the switch by break and reaches the warning instead of being cut
                // down; continue goes straight to the next row.
                if (v >= INT_MIN && v <= INT_MAX) {
                    values[key] = static_cast<int>(v);
                    continue;
                }
                break;
            }
            case SQLITE_FLOAT:
                values[key] = static_cast<float>(sqlite3_column_double(m_select, 1));
                continue;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 1));
                values[key] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_select, 1)));
                continue;
            }
            default:
                break;
        }
        Log::Warning("preference '" + key + "' holds a value of a kind the store does not use; ignored");
    }
    // The text is taken before the reset. Any end other than SQLITE_DONE discards the rows read so
    // far.
    std::string error = rc == SQLITE_DONE ? "" : LastError();
    sqlite3_reset(m_select);
    if (!error.empty()) return Result<std::map<std::string, PrefValue>>::Failure("reading: " + error);
    return values;
}

Status PrefsDatabase::Apply(const std::string& key, const std::optional<PrefValue>& value) {
    sqlite3_stmt* s = value ? m_upsert : m_delete;
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the statement never depends
    // on the lifetime of the caller's strings.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (const int* i = std::get_if<int>(&*value))
            sqlite3_bind_int(s, 2, *i);
        else if (const float* f = std::get_if<float>(&*value))
            sqlite3_bind_double(s, 2, *f);
        else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    return Step(s, value ? "writing" : "deleting");
}

Status PrefsDatabase::Write(bool clearFirst, const PrefChanges& changes) {
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here, before any row
    // has changed.
    if (Status s = Exec("BEGIN IMMEDIATE"); !s) return Status::Failure("begin: " + s.Error());
    Status result;
    if (clearFirst) result = Step(m_clear, "clearing");
    // Stops at the first failure, including a failed clear, and leaves the undoing to the rollback
    // below.
    for (auto it = changes.begin(); result && it != changes.end(); ++it)
        result = Apply(it->first, it->second);
    if (result) result = Exec("COMMIT");
    if (!result) {
        // Some errors make SQLite roll back by itself, and ROLLBACK then fails for lack of a
        // transaction. Autocommit is back on in that case, so only a transaction that is really
        // still open is logged.
        if (Status r = Exec("ROLLBACK"); !r && sqlite3_get_autocommit(m_db) == 0)
            Log::Error("preference store: rollback failed: " + r.Error());
    }
    return result;
}

std::filesystem::path PrefsDatabase::SetAside(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    std::string suffix = ".damaged-" + TimestampSuffix();
    // A second file set aside within the same second gets "-2", the next one "-3", so an earlier
    // copy is not overwritten.
    for (int n = 2; std::filesystem::exists(WithSuffix(file, suffix), ec); ++n)
        suffix = ".damaged-" + TimestampSuffix() + "-" + std::to_string(n);
    std::filesystem::path target = WithSuffix(file, suffix);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = "cannot rename " + file.string() + ": " + ec.message();
        return {};
    }
    // The WAL may hold the newest pages; keep it next to the file it belongs to.
    for (const char* companion : {"-wal", "-shm"}) {
        // SQLite looks for the log under the database name plus "-wal", so the ending goes after
        // the complete new name.
        std::filesystem::path from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, WithSuffix(target, companion), ec);
    }
    return target;
}

}  // namespace engine
