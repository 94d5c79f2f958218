#include "services/data/SecurePrefsDataModule.h"

#include "services/data/NumberText.h"
#include "services/data/SecurityPrefs.h"

namespace Korvo {

SecurePrefsDataModule::SecurePrefsDataModule(IJsonService& json, engine::PreferenceStore& prefs)
    : PrefsBackedDataModule(json, prefs) {}

void SecurePrefsDataModule::SetInt(const std::string& key, int value) {
    SecurityPrefs::SetSecurityValue(Prefs(), key, std::to_string(value));
}

void SecurePrefsDataModule::SetFloat(const std::string& key, float value) {
    SecurityPrefs::SetSecurityValue(Prefs(), key, NumberText::FromFloat(value));
}

void SecurePrefsDataModule::SetString(const std::string& key, const std::string& value) {
    SecurityPrefs::SetSecurityValue(Prefs(), key, value);
}

int SecurePrefsDataModule::GetInt(const std::string& key, int fallback) {
    return NumberText::ParseInt(Read(key)).value_or(fallback);
}

float SecurePrefsDataModule::GetFloat(const std::string& key, float fallback) {
    return NumberText::ParseFloat(Read(key)).value_or(fallback);
}

std::string SecurePrefsDataModule::GetString(const std::string& key, const std::string& fallback) {
    std::string value = Read(key);
    return value.empty() ? fallback : value;
}

bool SecurePrefsDataModule::HasKey(const std::string& key) {
    return !Read(key).empty();
}

std::string SecurePrefsDataModule::RawKey(const std::string& key) const {
    return SecurityPrefs::HashKey(key);
}

std::string SecurePrefsDataModule::Read(const std::string& key) const {
    return SecurityPrefs::GetSecurityValue(Prefs(), key);
}

}  // namespace Korvo
