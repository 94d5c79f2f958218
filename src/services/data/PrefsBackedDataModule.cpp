#include "services/data/PrefsBackedDataModule.h"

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

void PrefsBackedDataModule::Load(std::function<void(bool)>) {}

}  // namespace Korvo
