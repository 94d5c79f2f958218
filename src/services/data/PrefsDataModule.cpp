/*
 * Passes typed reads and writes unchanged to the preference store, under the caller's own key and
 * with nothing cached here. Booleans handled by the base class also arrive through SetInt and
 * GetInt. HasKey asks the store itself and reads no value, whereas the secure store decides by
 * what it can decipher.
 */
#include "services/data/PrefsDataModule.h"

namespace Korvo {

PrefsDataModule::PrefsDataModule(IJsonService& json, engine::PreferenceStore& prefs)
    : PrefsBackedDataModule(json, prefs) {}

void PrefsDataModule::SetInt(const std::string& key, int value) {
    Prefs().SetInt(key, value);
}

void PrefsDataModule::SetFloat(const std::string& key, float value) {
    Prefs().SetFloat(key, value);
}

void PrefsDataModule::SetString(const std::string& key, const std::string& value) {
    Prefs().SetString(key, value);
}

int PrefsDataModule::GetInt(const std::string& key, int fallback) {
    return Prefs().GetInt(key, fallback);
}

float PrefsDataModule::GetFloat(const std::string& key, float fallback) {
    return Prefs().GetFloat(key, fallback);
}

std::string PrefsDataModule::GetString(const std::string& key, const std::string& fallback) {
    return Prefs().GetString(key, fallback);
}

bool PrefsDataModule::HasKey(const std::string& key) {
    return Prefs().HasKey(key);
}

}  // namespace Korvo
