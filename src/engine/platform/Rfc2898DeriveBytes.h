#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/platform/Crypto.h"

namespace engine {

/// PBKDF2-HMAC-SHA1 (RFC 2898) as a byte stream, drawn the way .NET's Rfc2898DeriveBytes
/// draws it: successive GetBytes calls continue one stream, so GetBytes(32) then GetBytes(16)
/// give the bytes 0..31 and 32..47 of a single 48-byte draw.
class Rfc2898DeriveBytes {
  public:
    /// The password is taken as its bytes (UTF-8 text stays UTF-8). `iterations` below 1 is
    /// treated as 1; the failure shows in Valid().
    Rfc2898DeriveBytes(std::string_view password, Bytes salt, int iterations);
    Rfc2898DeriveBytes(const Bytes& password, Bytes salt, int iterations);
    ~Rfc2898DeriveBytes();
    Rfc2898DeriveBytes(const Rfc2898DeriveBytes&) = delete;
    Rfc2898DeriveBytes& operator=(const Rfc2898DeriveBytes&) = delete;

    /// False when the iteration count was not positive or OpenSSL could not key the HMAC;
    /// GetBytes then answers an empty vector.
    bool Valid() const { return m_valid; }
    /// The next `count` bytes of the stream.
    Bytes GetBytes(std::size_t count);
    /// Starts the stream again from its first byte.
    void Reset();

  private:
    struct Mac;
    /// T_i of RFC 2898 section 5.2 for the next block index.
    void NextBlock();

    std::unique_ptr<Mac> m_mac;
    Bytes m_salt;
    int m_iterations;
    std::uint32_t m_blockIndex = 0;
    Bytes m_block;
    std::size_t m_blockUsed = 0;
    bool m_valid = false;
};

}  // namespace engine
