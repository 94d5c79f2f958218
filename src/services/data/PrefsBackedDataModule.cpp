#include "services/data/PrefsBackedDataModule.h"

#include "engine/time/Clock.h"

namespace Korvo {

namespace {
/// What GetBool reads for a key never written, told apart from 0 and 1.
constexpr int BOOL_ABSENT = -1;
}  // namespace

PrefsBackedDataModule::PrefsBackedDataModule(IJsonService& json, engine::PreferenceStore& prefs)
    : jsonService(json), m_Prefs(prefs) {}

void PrefsBackedDataModule::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool PrefsBackedDataModule::GetBool(const std::string& key, bool fallback) {
    const int stored = GetInt(key, BOOL_ABSENT);
    return stored == BOOL_ABSENT ? fallback : stored != 0;
}

bool PrefsBackedDataModule::Save() {
    return m_Prefs.Save();
}

bool PrefsBackedDataModule::KeepUnreadable(const std::string& key) {
    const std::string raw = RawKey(key);
    if (!m_Prefs.HasKey(raw)) return false;
    const auto now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
    const std::string aside = "unreadable." + key + "." + std::to_string(now);
    // Kept as stored (a string, or the int or float a foreign writer left) so it can be recovered.
    if (m_Prefs.HasKey(aside)) return true;
    m_Prefs.SetString(aside,
                      m_Prefs.GetString(raw, std::to_string(m_Prefs.GetFloat(raw, m_Prefs.GetInt(raw)))));
    return true;
}

void PrefsBackedDataModule::Load(std::function<void(bool)>) {}

}  // namespace Korvo
