#pragma once
#include "services/data/PrefsBackedDataModule.h"

namespace Korvo {

/// The secure store: every value is text under a hashed key, enciphered with a check digest
/// (SecurityPrefs). Numbers are stored as their decimal text.
class SecurePrefsDataModule final : public PrefsBackedDataModule {
  public:
    explicit SecurePrefsDataModule(IJsonService& json,
                                   engine::PreferenceStore& prefs = engine::PreferenceStore::Instance());

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback) override;
    float GetFloat(const std::string& key, float fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    /// A value that reads as absent (never written, edited outside, empty) is no key.
    bool HasKey(const std::string& key) override;
    /// Values stored under hashed keys this build does not make come from another
    /// secure.passPhrase: said once, and they stay as they are (the right phrase reads them).
    void NoteAbsent(const std::string& key) override;

  protected:
    std::string RawKey(const std::string& key) const override;

  private:
    /// The deciphered text under `key`; empty when absent or not readable.
    std::string Read(const std::string& key) const;
    bool m_IsForeignChecked = false;
};

}  // namespace Korvo
