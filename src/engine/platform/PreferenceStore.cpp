/*
 * Keeps preferences in memory and writes them to an SQLite file on request. Opening loads the
 * whole file into m_values, which answers the getters from then on. Changes go to m_values and to
 * m_pending, and Save hands m_pending to the database. When the file cannot be opened for writing,
 * the store falls back to read-only or to memory alone, and Save can then store no changes. One
 * mutex guards this state; Open does not take it, so its callers lock first, apart from the
 * constructor.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/context/Context.h"
#include "engine/platform/DataDir.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

struct Opened {
    std::unique_ptr<PrefsDatabase> db;
    std::map<std::string, PrefValue> values;
    bool readOnly = false;
};

/// Opens `file` and reads every row; unreadable rows count as damage like a failed check.
bool TryOpen(const std::filesystem::path& file, Opened& out, PrefsDatabase::OpenError& error,
             PrefsDatabase::Mode mode = PrefsDatabase::Mode::ReadWrite) {
    out.db = PrefsDatabase::Open(file, error, mode);
    out.readOnly = mode == PrefsDatabase::Mode::ReadOnly;
    if (!out.db) return false;
    auto values = out.db->LoadAll();
    if (!values) {
        error = {PrefsDatabase::Failure::Damaged, values.Error()};
        // The database object is released here, before SetAside is asked to move its file.
        out.db.reset();
        return false;
    }
    out.values = std::move(*values);
    return true;
}

/// Opens `file`, setting it aside once when it is damaged.
Opened OpenOrSetAside(const std::filesystem::path& file) {
    Opened opened;
    PrefsDatabase::OpenError error{};
    if (TryOpen(file, opened, error)) return opened;
    // An Unavailable file stays where it is; any other failure counts as damage and leads to
    // SetAside below.
    if (error.kind == PrefsDatabase::Failure::Unavailable) {
        // A store that cannot be written may still be read: the player sees their progress.
        PrefsDatabase::OpenError readError{};
        std::error_code ec;
        if (std::filesystem::exists(file, ec) &&
            TryOpen(file, opened, readError, PrefsDatabase::Mode::ReadOnly)) {
            Log::Warning("preference store " + file.string() + " cannot be written (" + error.message +
                         "); opened read-only: saved progress is shown, nothing new will be saved");
            return opened;
        }
        // The read-only try may have left readOnly true, so the result starts afresh with no
        // database and no values.
        opened = {};
        Log::Error("preference store " + file.string() + " cannot be used (" + error.message +
                   "); preferences will not be saved");
        return opened;
    }
    std::string renameError;
    std::filesystem::path aside = PrefsDatabase::SetAside(file, renameError);
    if (aside.empty()) {
        Log::Error("preference store " + file.string() + " is damaged (" + error.message + ") and " +
                   (renameError.empty() ? std::string("cannot be moved") : renameError) +
                   "; preferences will not be saved");
        return opened;
    }
    Log::Warning("preference store " + file.string() + " is damaged (" + error.message + "); moved to " +
                 aside.string() + " and starting empty");
    // This second try is the last: a failure leaves db null and the store in memory, rather than
    // setting files aside in a loop.
    if (!TryOpen(file, opened, error))
        Log::Error("preference store " + file.string() + " cannot be created: " + error.message);
    return opened;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) {
    Open(std::move(file));
}

PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Shared() {
    return ContextState<PreferenceStore>();
}

PreferenceStore& PreferenceStore::Instance() {
    PreferenceStore& instance = Shared();
    instance.OpenInstanceIfNeeded();
    return instance;
}

void PreferenceStore::OpenInstanceIfNeeded() {
    std::lock_guard lock(m_mutex);
    // An empty path means never opened. Open sets the path even when the file cannot be used, so a
    // broken file is not tried again at each Instance call.
    if (m_path.empty()) Open(DataDir() / FILE_NAME);
}

void PreferenceStore::OpenInstance(const std::filesystem::path& file) {
    // Shared rather than Instance, which would open the default file first.
    PreferenceStore& instance = Shared();
    std::lock_guard lock(instance.m_mutex);
    instance.Open(file);
}

void PreferenceStore::Open(std::filesystem::path file) {
    // The old database is released before the new file is opened, since both may be the same file.
    m_db.reset();
    m_pending.clear();
    m_clearPending = false;
    m_path = std::move(file);
    Opened opened = OpenOrSetAside(m_path);
    m_db = std::move(opened.db);
    m_values = std::move(opened.values);
    m_readOnly = opened.readOnly;
    m_toldReadOnly = false;
}

void PreferenceStore::Set(const std::string& key, PrefValue value) {
    std::lock_guard lock(m_mutex);
    // Copied here and moved below; in the other order m_values would receive a moved-from string.
    m_values[key] = value;
    m_pending[key] = std::move(value);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

template <typename T>
T PreferenceStore::Get(const std::string& key, T fallback) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    // get_if gives null when another kind is stored: after SetInt("a", 5), GetFloat("a", 1.0f)
    // returns 1.0f.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}
float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    return m_values.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(m_mutex);
    // nullopt marks a deletion for the next Save. A key neither stored nor pending adds no entry,
    // so deleting it leaves nothing to write.
    if (m_values.erase(key) > 0 || m_pending.count(key) > 0) m_pending[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
    // The wipe covers earlier changes, so they need no writing. Setting "a", then DeleteAll, then
    // setting "b" leaves the clear flag and "b" alone for Save.
    m_pending.clear();
    m_clearPending = true;
}

bool PreferenceStore::Save() {
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        Log::Error("preference store " + m_path.string() + " is not open; nothing saved");
        return false;
    }
    // Tested after m_db and before m_readOnly: without a database Save fails even with nothing to
    // write, while a read-only store with no changes succeeds.
    if (m_pending.empty() && !m_clearPending) return true;
    if (m_readOnly) {  // said at the open; once more at the first change that is lost
        if (!m_toldReadOnly)
            Log::Error("preference store " + m_path.string() + " is read-only; nothing saved");
        m_toldReadOnly = true;
        return false;
    }
    if (Status s = m_db->Write(m_clearPending, m_pending); !s) {
        Log::Error("preference store " + m_path.string() + ": save failed: " + s.Error());
        return false;
    }
    m_pending.clear();
    m_clearPending = false;
    return true;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> keys;
    // The names come out sorted, because m_values is an ordered map, and include unsaved keys.
    for (const auto& [key, value] : m_values) keys.push_back(key);
    return keys;
}

bool PreferenceStore::Durable() const {
    std::lock_guard lock(m_mutex);
    return m_db != nullptr && !m_readOnly;
}

}  // namespace engine
