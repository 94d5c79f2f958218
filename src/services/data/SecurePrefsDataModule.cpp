#include "services/data/SecurePrefsDataModule.h"

#include "services/data/NumberText.h"
#include "services/data/SecurityPrefs.h"

namespace Korvo {

namespace {
constexpr int BOOL_ABSENT = -1;
}  // namespace

SecurePrefsDataModule::SecurePrefsDataModule(IJsonService& json, engine::PreferenceStore& prefs)
    : jsonService(json), m_Prefs(prefs) {}

void SecurePrefsDataModule::SetInt(const std::string& key, int value) {
    SecurityPrefs::SetSecurityValue(m_Prefs, key, std::to_string(value));
}

void SecurePrefsDataModule::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SecurePrefsDataModule::SetFloat(const std::string& key, float value) {
    SecurityPrefs::SetSecurityValue(m_Prefs, key, NumberText::FromFloat(value));
}

void SecurePrefsDataModule::SetString(const std::string& key, const std::string& value) {
    SecurityPrefs::SetSecurityValue(m_Prefs, key, value);
}

int SecurePrefsDataModule::GetInt(const std::string& key, int fallback) {
    return NumberText::ParseInt(SecurityPrefs::GetSecurityValue(m_Prefs, key)).value_or(fallback);
}

bool SecurePrefsDataModule::GetBool(const std::string& key, bool fallback) {
    int stored = GetInt(key, BOOL_ABSENT);
    return stored == BOOL_ABSENT ? fallback : stored != 0;
}

float SecurePrefsDataModule::GetFloat(const std::string& key, float fallback) {
    return NumberText::ParseFloat(SecurityPrefs::GetSecurityValue(m_Prefs, key)).value_or(fallback);
}

std::string SecurePrefsDataModule::GetString(const std::string& key, const std::string& fallback) {
    std::string value = SecurityPrefs::GetSecurityValue(m_Prefs, key);
    return value.empty() ? fallback : value;
}

bool SecurePrefsDataModule::Save() {
    return m_Prefs.Save();
}

void SecurePrefsDataModule::Load(std::function<void(bool)>) {}

bool SecurePrefsDataModule::HasKey(const std::string& key) {
    return !SecurityPrefs::GetSecurityValue(m_Prefs, key).empty();
}

}  // namespace Korvo
