/*
 * Derives key bytes from a password and salt with PBKDF2 over HMAC-SHA1. The constructor keys one
 * Mac, GetBytes copies from the current 20-byte block, and NextBlock computes another whenever
 * that one is used up. Position lives in the block index and the used count, so calls depend on
 * what was drawn before until Reset. A failed HMAC clears m_valid for good.
 */
#include "engine/platform/Rfc2898DeriveBytes.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>

namespace engine {

constexpr std::size_t SHA1_SIZE = 20;

/// One HMAC-SHA1 keyed with the password, re-initialised (key kept) for every block.
struct Rfc2898DeriveBytes::Mac {
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* ctx = nullptr;

    explicit Mac(const Bytes& key) {
        mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
        if (mac) ctx = EVP_MAC_CTX_new(mac);
        if (!ctx) return;
        char digest[] = "SHA1";
        OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                               OSSL_PARAM_construct_end()};
        // HMAC accepts an empty key, but OpenSSL wants a non-null pointer for it.
        static const std::uint8_t EMPTY = 0;
        if (EVP_MAC_init(ctx, key.empty() ? &EMPTY : key.data(), key.size(), params) != 1) {
            // A null ctx is how Ok() learns that keying failed.
            EVP_MAC_CTX_free(ctx);
            ctx = nullptr;
        }
    }
    ~Mac() {
        EVP_MAC_CTX_free(ctx);
        EVP_MAC_free(mac);
    }
    bool Ok() const { return ctx != nullptr; }

    /// HMAC(key, a || b) into `out` (20 bytes).
    bool Compute(const std::uint8_t* a, std::size_t aSize, const std::uint8_t* b, std::size_t bSize,
                 std::uint8_t* out) {
        std::size_t written = 0;
        // A null key restarts the MAC with the key it already holds, so the password is not
        // processed again for every iteration.
        return EVP_MAC_init(ctx, nullptr, 0, nullptr) == 1 && EVP_MAC_update(ctx, a, aSize) == 1 &&
               (bSize == 0 || EVP_MAC_update(ctx, b, bSize) == 1) &&
               EVP_MAC_final(ctx, out, &written, SHA1_SIZE) == 1 && written == SHA1_SIZE;
    }
};

Rfc2898DeriveBytes::Rfc2898DeriveBytes(std::string_view password, Bytes salt, int iterations)
    : Rfc2898DeriveBytes(Crypto::ToBytes(password), std::move(salt), iterations) {}

Rfc2898DeriveBytes::Rfc2898DeriveBytes(const Bytes& password, Bytes salt, int iterations)
    : m_mac(std::make_unique<Mac>(password)), m_salt(std::move(salt)), m_iterations(std::max(1, iterations)) {
    m_valid = iterations >= 1 && m_mac->Ok();
}

Rfc2898DeriveBytes::~Rfc2898DeriveBytes() = default;

void Rfc2898DeriveBytes::Reset() {
    // Index 0 with an empty block makes the next GetBytes compute block 1. The keyed Mac and
    // m_valid stay as they are.
    m_blockIndex = 0;
    m_block.clear();
    m_blockUsed = 0;
}

void Rfc2898DeriveBytes::NextBlock() {
    ++m_blockIndex;
    // The block number follows the salt as four big-endian bytes, starting from 1: 00 00 00 01.
    const std::uint8_t index[4] = {std::uint8_t(m_blockIndex >> 24), std::uint8_t(m_blockIndex >> 16),
                                   std::uint8_t(m_blockIndex >> 8), std::uint8_t(m_blockIndex)};
    std::uint8_t u[SHA1_SIZE];
    m_block.assign(SHA1_SIZE, 0);
    m_blockUsed = 0;
    if (!m_mac->Compute(m_salt.data(), m_salt.size(), index, sizeof index, u)) {
        m_valid = false;
        return;
    }
    std::copy(u, u + SHA1_SIZE, m_block.begin());
    // Starts at 1 because the salted round above was the first: 1000 iterations mean that one plus
    // 999 here, each hashing the previous result and folded in by XOR.
    for (int i = 1; i < m_iterations; ++i) {
        if (!m_mac->Compute(u, SHA1_SIZE, nullptr, 0, u)) {
            m_valid = false;
            return;
        }
        for (std::size_t k = 0; k < SHA1_SIZE; ++k) m_block[k] ^= u[k];
    }
}

Bytes Rfc2898DeriveBytes::GetBytes(std::size_t count) {
    Bytes out;
    out.reserve(count);
    while (m_valid && out.size() < count) {
        // Also true at the start, when both are 0. GetBytes(32) takes 20 bytes of block 1 and 12
        // of block 2; a following GetBytes(16) takes the remaining 8, then 8 of block 3.
        if (m_blockUsed == m_block.size()) NextBlock();
        if (!m_valid) break;
        std::size_t take = std::min(count - out.size(), m_block.size() - m_blockUsed);
        out.insert(out.end(), m_block.begin() + long(m_blockUsed),
                   m_block.begin() + long(m_blockUsed + take));
        m_blockUsed += take;
    }
    // Drops a partial result, so a caller never receives fewer bytes than asked for except none.
    if (!m_valid) out.clear();
    return out;
}

}  // namespace engine
