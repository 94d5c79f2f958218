#pragma once
#include "engine/platform/PreferenceStore.h"
#include "services/data/IDataService.h"

namespace Korvo {

/// The normal store: plain values straight in the preference store under the caller's key.
class PrefsDataModule : public IDataService {
  public:
    explicit PrefsDataModule(IJsonService& json,
                             engine::PreferenceStore& prefs = engine::PreferenceStore::Instance());

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback) override;
    bool GetBool(const std::string& key, bool fallback) override;
    float GetFloat(const std::string& key, float fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    bool Save() override;
    void Load(std::function<void(bool)> callback) override;
    bool HasKey(const std::string& key) override;
    IJsonService& Json() override { return jsonService; }

    IJsonService& jsonService;

  private:
    engine::PreferenceStore& m_Prefs;
};

}  // namespace Korvo
