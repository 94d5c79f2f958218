#pragma once
#include "services/data/PrefsBackedDataModule.h"

namespace Korvo {

/// The normal store: plain values straight in the preference store under the caller's key.
class PrefsDataModule : public PrefsBackedDataModule {
  public:
    explicit PrefsDataModule(IJsonService& json,
                             engine::PreferenceStore& prefs = engine::PreferenceStore::Instance());

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback) override;
    float GetFloat(const std::string& key, float fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    bool HasKey(const std::string& key) override;
};

}  // namespace Korvo
