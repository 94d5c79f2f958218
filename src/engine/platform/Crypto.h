#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Result.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// The primitives of the secure store, over OpenSSL 3. Nothing here throws: bad keys,
/// bad padding and malformed text come back as failures.
namespace Crypto {

constexpr std::size_t AES_KEY_SIZE = 32;  ///< AES-256
constexpr std::size_t AES_BLOCK_SIZE = 16;

Bytes ToBytes(std::string_view text);
std::string ToString(const Bytes& bytes);
/// Lower-case hexadecimal, two digits per byte.
std::string ToHex(const Bytes& bytes);

/// MD5 digest of the bytes of `text` as 32 lower-case hex digits.
std::string Md5Hex(std::string_view text);

/// AES-256-CBC with PKCS7 padding; the key must be 32 bytes and the iv 16.
Result<Bytes> AesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv);
/// Fails on a wrong key or iv size, a length that is not whole blocks, or bad padding.
Result<Bytes> AesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv);

/// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
std::string Base64Encode(const Bytes& bytes);
/// Strict: padding required, no whitespace, no characters outside the alphabet.
Result<Bytes> Base64Decode(std::string_view text);

/// The secure store's value codec: AES of the text's bytes, written as Base64, and back.
Result<std::string> EncryptToBase64(std::string_view text, const Bytes& key, const Bytes& iv);
Result<std::string> DecryptFromBase64(std::string_view base64, const Bytes& key, const Bytes& iv);

}  // namespace Crypto
}  // namespace engine
