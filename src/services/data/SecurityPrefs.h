#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Crypto.h"
#include "engine/platform/PreferenceStore.h"

namespace Korvo {

/// The key material of the secure store.
struct SecurityKeys {
    std::string _saltForKey;  ///< appended to a key before it is hashed
    engine::Bytes _keys;      ///< AES-256 key, 32 bytes
    engine::Bytes _iv;        ///< fixed initialisation vector, 16 bytes
};

/// The codec of the secure store: keys hashed with a salt, values enciphered with a digest
/// appended, so stored values can be neither read nor edited outside the game. The key
/// material is made once per process from three settings; change them only together with
/// an installation's data, or every secure value reads as absent.
class SecurityPrefs {
  public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;
    static constexpr std::size_t _hashLen = 32;
    static constexpr int ITERATIONS = 1000;

    /// The settings and their built-in values.
    static constexpr const char* PASS_PHRASE_KEY = "secure.passPhrase";
    static constexpr const char* PASS_PHRASE2_KEY = "secure.passPhrase2";
    static constexpr const char* SALT_KEY = "secure.salt";  ///< 8 bytes as 16 hex digits
    static constexpr const char* DEFAULT_PASS_PHRASE = "97fd03e2cdb26ccb8f0f468301e1d60b";
    static constexpr const char* DEFAULT_PASS_PHRASE2 = "b16ab1187c93cecb22ab38f31cba3c3b";
    static constexpr const char* DEFAULT_SALT = "50077921a6bceeb2";

    /// PBKDF2-HMAC-SHA1: 16 bytes over the first phrase for the key salt (as Base64), then
    /// the AES key and iv in that order from one stream over the second phrase.
    static SecurityKeys MakeKeys(std::string_view passPhrase, std::string_view passPhrase2,
                                 const engine::Bytes& salt);
    /// The process's key material, made from the settings on first use.
    static const SecurityKeys& Keys();
    /// Starts making the key material on a thread of its own from the settings as they are
    /// now, so its deliberate cost overlaps the rest of the game's start; Keys() waits for it.
    static void Prepare();

    /// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
    static std::string MakeHash(std::string_view text);
    /// The preference key a secure value is stored under.
    static std::string HashKey(std::string_view key);
    /// Base64 of the AES-enciphered text; nothing when the cipher refuses (logged).
    static std::optional<std::string> Encrypt(std::string_view text);
    /// Nothing for text that is not Base64 of whole blocks with a valid padding.
    static std::optional<std::string> Decrypt(std::string_view text);

    /// Stores `text` with its digest, enciphered, under the hashed key.
    static void SetSecurityValue(engine::PreferenceStore& prefs, std::string_view key, std::string_view text);
    /// The stored text, or "" when it is absent, cannot be deciphered or fails its digest
    /// (the stored entry is left as it is).
    static std::string GetSecurityValue(const engine::PreferenceStore& prefs, std::string_view key);

    /// The setting SALT_KEY as bytes; the built-in salt (logged as an error) when the
    /// setting is not 16 hexadecimal digits.
    static engine::Bytes SaltFromSettings();
};

}  // namespace Korvo
