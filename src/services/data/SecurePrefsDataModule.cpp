/*
 * Keeps every value as text that SecurityPrefs seals on writing and checks on reading. Setters
 * turn numbers into decimal text and pass it to SetSecurityValue; getters go through Read, whose
 * empty result stands for absent and leads to the caller's fallback. Because both directions hash
 * the caller's key, RawKey has to give the same hash for the base class to find the raw entry.
 * NoteAbsent keeps a flag so that its scan of the store runs once per module.
 */
#include "services/data/SecurePrefsDataModule.h"

#include <algorithm>

#include "engine/time/Log.h"
#include "services/data/NumberText.h"
#include "services/data/SecurityPrefs.h"

namespace Korvo {

namespace {
/// The form of a hashed key: MD5 as 32 lower-case hex digits. Nothing else in the store
/// (the normal store's names, values kept aside) looks like it.
bool IsHashedKey(const std::string& key) {
    // A kept-aside name such as "unreadable.x.1" fails on its dots alone. Upper-case digits are
    // refused because MakeHash yields lower case.
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
}  // namespace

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
    // Empty text and text that is not a whole int both end in the fallback, so a stored "12" gives
    // 12 and a stored "1.5" gives the fallback.
    return NumberText::ParseInt(Read(key)).value_or(fallback);
}

float SecurePrefsDataModule::GetFloat(const std::string& key, float fallback) {
    return NumberText::ParseFloat(Read(key)).value_or(fallback);
}

std::string SecurePrefsDataModule::GetString(const std::string& key, const std::string& fallback) {
    std::string value = Read(key);
    // A stored empty string cannot be told from a missing one, so it gives the fallback too.
    return value.empty() ? fallback : value;
}

bool SecurePrefsDataModule::HasKey(const std::string& key) {
    return !Read(key).empty();
}

void SecurePrefsDataModule::NoteAbsent(const std::string& key) {
    if (m_IsForeignChecked) return;
    // Set before the scan, so a store without hashed keys is not scanned again either.
    m_IsForeignChecked = true;
    const std::vector<std::string> keys = Prefs().Keys();
    const auto foreign = std::count_if(keys.begin(), keys.end(), IsHashedKey);
    if (foreign == 0) return;  // a new player
    engine::Log::Warning("secure store: nothing is stored under '" + key + "', but " +
                         std::to_string(foreign) +
                         " values are, under keys another secure.passPhrase made; they are kept as they "
                         "are and the game starts anew");
}

std::string SecurePrefsDataModule::RawKey(const std::string& key) const {
    return SecurityPrefs::HashKey(key);
}

std::string SecurePrefsDataModule::Read(const std::string& key) const {
    return SecurityPrefs::GetSecurityValue(Prefs(), key);
}

}  // namespace Korvo
