#pragma once
#include <functional>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "services/data/IDataService.h"

namespace Korvo {

/// What the normal and the secure store share: the preference store they keep their values
/// in, booleans as the ints 1 and 0 through the store's own SetInt / GetInt, Save straight to
/// the device, nothing to load, and the JSON service objects go through.
class PrefsBackedDataModule : public IDataService {
  public:
    void SetBool(const std::string& key, bool value) final;
    bool GetBool(const std::string& key, bool fallback) final;
    bool Save() final;
    void Load(std::function<void(bool)> callback) final;
    IJsonService& Json() final { return jsonService; }
    bool KeepUnreadable(const std::string& key) final;

    IJsonService& jsonService;

  protected:
    PrefsBackedDataModule(IJsonService& json, engine::PreferenceStore& prefs);
    engine::PreferenceStore& Prefs() const { return m_Prefs; }
    /// The preference key `key` is stored under.
    virtual std::string RawKey(const std::string& key) const { return key; }

  private:
    engine::PreferenceStore& m_Prefs;
};

}  // namespace Korvo
