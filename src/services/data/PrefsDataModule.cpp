#include "services/data/PrefsDataModule.h"

namespace Korvo {

namespace {
/// What GetBool reads for a key never written, told apart from 0 and 1.
constexpr int BOOL_ABSENT = -1;
}  // namespace

PrefsDataModule::PrefsDataModule(IJsonService& json, engine::PreferenceStore& prefs)
    : jsonService(json), m_Prefs(prefs) {}

void PrefsDataModule::SetInt(const std::string& key, int value) {
    m_Prefs.SetInt(key, value);
}

void PrefsDataModule::SetBool(const std::string& key, bool value) {
    m_Prefs.SetInt(key, value ? 1 : 0);
}

void PrefsDataModule::SetFloat(const std::string& key, float value) {
    m_Prefs.SetFloat(key, value);
}

void PrefsDataModule::SetString(const std::string& key, const std::string& value) {
    m_Prefs.SetString(key, value);
}

int PrefsDataModule::GetInt(const std::string& key, int fallback) {
    return m_Prefs.GetInt(key, fallback);
}

bool PrefsDataModule::GetBool(const std::string& key, bool fallback) {
    int stored = m_Prefs.GetInt(key, BOOL_ABSENT);
    return stored == BOOL_ABSENT ? fallback : stored != 0;
}

float PrefsDataModule::GetFloat(const std::string& key, float fallback) {
    return m_Prefs.GetFloat(key, fallback);
}

std::string PrefsDataModule::GetString(const std::string& key, const std::string& fallback) {
    return m_Prefs.GetString(key, fallback);
}

bool PrefsDataModule::Save() {
    return m_Prefs.Save();
}

void PrefsDataModule::Load(std::function<void(bool)>) {}

bool PrefsDataModule::HasKey(const std::string& key) {
    return m_Prefs.HasKey(key);
}

}  // namespace Korvo
