/*
 * Seals and opens the text of single preference entries. Writing appends the MD5 digest of the
 * text, enciphers both together and stores the result under a hashed key; reading reverses this
 * and returns the text only if the digest matches. All of it rests on one process-wide set of
 * keys, derived on a worker thread that Prepare starts and Keys waits for. Keys calls Prepare
 * itself, so calling Prepare early saves waiting but is not required.
 */
#include "services/data/SecurityPrefs.h"

#include <future>
#include <mutex>

#include "engine/platform/Rfc2898DeriveBytes.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace Korvo {

namespace {

constexpr std::size_t SALT_SIZE = 8;
constexpr std::size_t KEY_SALT_SIZE = 16;

/// "50077921a6bceeb2" -> 8 bytes; nothing for any other form.
std::optional<engine::Bytes> ParseHexBytes(std::string_view hex, std::size_t size) {
    // The exact length also guarantees that each two-character step below has a full pair.
    if (hex.size() != size * 2) return std::nullopt;
    engine::Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        for (char c : hex.substr(i, 2)) {
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            // The first digit ends up as the high half: "5f" gives 5, then 5 * 16 + 15 = 95.
            value = value * 16 + unsigned(digit);
        }
        bytes.push_back(std::uint8_t(value));
    }
    return bytes;
}

// The flag and the future belong together: keys is valid only after the call_once in Prepare has
// returned.
struct KeyMaking {
    std::once_flag once;
    std::shared_future<SecurityKeys> keys;
};

KeyMaking& Making() {
    static KeyMaking making;
    return making;
}

}  // namespace

SecurityKeys SecurityPrefs::MakeKeys(std::string_view passPhrase, std::string_view passPhrase2,
                                     const engine::Bytes& salt) {
    SecurityKeys keys;
    engine::Rfc2898DeriveBytes forKey(passPhrase, salt, ITERATIONS);
    keys._saltForKey = engine::Crypto::Base64Encode(forKey.GetBytes(KEY_SALT_SIZE));
    engine::Rfc2898DeriveBytes forValue(passPhrase2, salt, ITERATIONS);
    // Successive GetBytes calls continue one stream, so the 32 key bytes must be taken before the
    // 16 iv bytes. Another order or size changes both, and stored values no longer decipher.
    keys._keys = forValue.GetBytes(keySize / 8);
    keys._iv = forValue.GetBytes(blockSize / 8);
    return keys;
}

engine::Bytes SecurityPrefs::SaltFromSettings() {
    std::string text = engine::Settings::GetString(SALT_KEY, DEFAULT_SALT);
    if (std::optional<engine::Bytes> salt = ParseHexBytes(text, SALT_SIZE)) return *salt;
    engine::Log::Error(std::string("setting ") + SALT_KEY + ": '" + text +
                       "' is not 8 bytes as 16 hexadecimal digits; the built-in salt is used");
    // Dereferenced without a check because DEFAULT_SALT has exactly 16 hexadecimal digits; an
    // edited default must keep that form.
    return *ParseHexBytes(DEFAULT_SALT, SALT_SIZE);
}

void SecurityPrefs::Prepare() {
    KeyMaking& making = Making();
    std::call_once(making.once, [&making] {
        // The settings are read here, on the game's thread: they are its context's.
        std::string phrase = engine::Settings::GetString(PASS_PHRASE_KEY, DEFAULT_PASS_PHRASE);
        std::string phrase2 = engine::Settings::GetString(PASS_PHRASE2_KEY, DEFAULT_PASS_PHRASE2);
        engine::Bytes salt = SaltFromSettings();
        // The strings and the salt are captured by value, as this call returns while the worker
        // may still be using them.
        making.keys = std::async(std::launch::async, [phrase, phrase2, salt] {
                          return MakeKeys(phrase, phrase2, salt);
                      }).share();
    });
}

const SecurityKeys& SecurityPrefs::Keys() {
    Prepare();
    // Blocks until the worker is done. The reference stays valid because the static KeyMaking
    // holds the shared state.
    return Making().keys.get();
}

std::string SecurityPrefs::MakeHash(std::string_view text) {
    return engine::Crypto::Md5Hex(text);
}

std::string SecurityPrefs::HashKey(std::string_view key) {
    // The salt goes after the key, so the entry's name depends on the first phrase as well as on
    // the key. Changing either one leads to a different entry.
    return MakeHash(std::string(key) + Keys()._saltForKey);
}

std::optional<std::string> SecurityPrefs::Encrypt(std::string_view text) {
    engine::Result<std::string> cipher = engine::Crypto::EncryptToBase64(text, Keys()._keys, Keys()._iv);
    if (!cipher) {
        engine::Log::Error("secure store: cannot encipher a value: " + cipher.Error());
        return std::nullopt;
    }
    return std::move(*cipher);
}

std::optional<std::string> SecurityPrefs::Decrypt(std::string_view text) {
    engine::Result<std::string> plain = engine::Crypto::DecryptFromBase64(text, Keys()._keys, Keys()._iv);
    if (!plain) return std::nullopt;
    return std::move(*plain);
}

void SecurityPrefs::SetSecurityValue(engine::PreferenceStore& prefs, std::string_view key,
                                     std::string_view text) {
    std::string sealed(text);
    // The digest covers the plain text and sits at its end, where its fixed length lets the reader
    // split it off: "5" becomes 1 + 32 = 33 characters before enciphering.
    sealed += MakeHash(text);
    // A value the cipher refuses keeps what was stored before rather than a broken entry.
    if (std::optional<std::string> cipher = Encrypt(sealed)) prefs.SetString(HashKey(key), *cipher);
}

std::string SecurityPrefs::GetSecurityValue(const engine::PreferenceStore& prefs, std::string_view key) {
    std::string stored = prefs.GetString(HashKey(key), "");
    if (stored.empty()) return "";
    std::optional<std::string> plain = Decrypt(stored);
    if (!plain) {
        engine::Log::Warning("secure store: the value of '" + std::string(key) +
                             "' cannot be deciphered; read as absent");
        return "";
    }
    // Guards the subtraction below, which is unsigned and would wrap for text shorter than a
    // digest. Exactly 32 characters is a sealed empty text and passes.
    if (plain->size() < _hashLen) return "";
    std::string value = plain->substr(0, plain->size() - _hashLen);
    // Valid padding alone does not prove that the text is intact, so the digest is computed again
    // from the part before it and compared with the stored one.
    if (MakeHash(value) != plain->substr(plain->size() - _hashLen)) {
        engine::Log::Warning("secure store: the value of '" + std::string(key) +
                             "' fails its check digest; read as absent");
        return "";
    }
    return value;
}

}  // namespace Korvo
