/*
 * Wraps OpenSSL's AES-256-CBC and MD5, and adds hex and strict Base64 conversion. Both AES
 * directions share one routine, and the two text helpers chain it with Base64 in opposite orders,
 * passing on the first error they meet. Failures travel in Status or Result, except in Md5Hex,
 * which logs and returns an empty string. No state is kept between calls.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/time/Log.h"

namespace engine::Crypto {
namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// OpenSSL takes the key and iv as bare pointers without lengths, so a short buffer would be read
// past its end if it were not refused here.
Status CheckKeyAndIv(const Bytes& key, const Bytes& iv) {
    if (key.size() != AES_KEY_SIZE)
        return Status::Failure("AES key must be 32 bytes, got " + std::to_string(key.size()));
    if (iv.size() != AES_BLOCK_SIZE)
        return Status::Failure("AES iv must be 16 bytes, got " + std::to_string(iv.size()));
    return {};
}

/// One whole pass of EVP_CipherInit/Update/Final; `encrypt` picks the direction.
Result<Bytes> AesCbc(const Bytes& in, const Bytes& key, const Bytes& iv, bool encrypt) {
    if (Status s = CheckKeyAndIv(key, iv); !s) return Result<Bytes>::Failure(s.Error());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return Result<Bytes>::Failure("AES: cannot set up the cipher");
    // OpenSSL counts in int. Leaving one block of room keeps both the input length and the padded
    // output length within that range.
    if (in.size() > static_cast<std::size_t>(INT32_MAX) - AES_BLOCK_SIZE)
        return Result<Bytes>::Failure("AES: input too large");
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
    // block therefore covers the largest result.
    Bytes out(in.size() + AES_BLOCK_SIZE);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return Result<Bytes>::Failure("AES: cipher update failed");
    // Final writes after the bytes Update produced. Encrypting, it emits the padded last block;
    // decrypting, it checks the padding and strips it, so a wrong key usually shows up only here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        return Result<Bytes>::Failure(in.size() % AES_BLOCK_SIZE != 0
                                          ? "AES: cipher text is not a whole number of blocks"
                                          : "AES: bad padding (wrong key or damaged data)");
    }
    // Cuts the buffer to the bytes really produced; 5 bytes decrypted from one block leave a size
    // of 5.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

constexpr char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Index(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // '=' lands here too, so padding is accepted only where Base64Decode expects it.
    return -1;
}

Result<Bytes> Base64Failure(std::string why) {
    return Result<Bytes>::Failure("Base64: " + why);
}

}  // namespace

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ToHex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first, always two digits: 0x0A gives "0a".
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 0xF]);
    }
    return out;
}

std::string Md5Hex(std::string_view text) {
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    // MD5 is always in OpenSSL's default provider; a failure here is a broken installation.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &size) != 1) {
        Log::Error("MD5 is not available from OpenSSL");
        return {};
    }
    // The buffer was sized for OpenSSL's largest digest; MD5 fills 16 bytes of it, which become 32
    // hex digits.
    digest.resize(size);
    return ToHex(digest);
}

Result<Bytes> AesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    return AesCbc(plain, key, iv, true);
}

Result<Bytes> AesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
    // Padded cipher text holds at least one block, so empty input can't be valid and gets its own
    // message.
    if (cipher.empty()) return Result<Bytes>::Failure("AES: empty cipher text");
    return AesCbc(cipher, key, iv, false);
}

std::string Base64Encode(const Bytes& bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        // Up to three bytes fill 24 bits from the top, read back as four 6-bit indices. The bytes
        // 0x4D 0x61 give 19, 22 and 4, then a pad: "TWE=".
        std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        if (n > 1) v |= std::uint32_t(bytes[i + 1]) << 8;
        if (n > 2) v |= bytes[i + 2];
        out.push_back(BASE64_ALPHABET[(v >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(v >> 12) & 63]);
        out.push_back(n > 1 ? BASE64_ALPHABET[(v >> 6) & 63] : '=');
        out.push_back(n > 2 ? BASE64_ALPHABET[v & 63] : '=');
    }
    return out;
}

Result<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return Base64Failure("length " + std::to_string(text.size()) + " is not a multiple of 4");
    std::size_t padding = 0;
    // The length is a non-zero multiple of 4 here, so the second-last character exists.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastQuad = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            // Only the end of the last group may be padding, and it counts as zero bits; an '='
            // elsewhere fails with its offset.
            bool isPad = lastQuad && j >= 4 - padding;
            int index = isPad ? 0 : Base64Index(c);
            if (index < 0) return Base64Failure("unexpected character at offset " + std::to_string(i + j));
            v = (v << 6) | std::uint32_t(index);
        }
        out.push_back(std::uint8_t(v >> 16));
        // Each pad drops one byte: "TWE=" yields 0x4D and 0x61 but no third byte.
        if (!lastQuad || padding < 2) out.push_back(std::uint8_t(v >> 8));
        if (!lastQuad || padding < 1) out.push_back(std::uint8_t(v));
    }
    // Bits under the padding must be zero, or two texts would decode to the same bytes.
    if (padding > 0) {
        int last = Base64Index(text[text.size() - padding - 1]);
        // With two pads the last character has 4 unused low bits, with one pad 2. "TWF=" ends in
        // index 5, and 5 & 3 is 1, so it is refused; otherwise it would decode like "TWE=".
        int mask = padding == 2 ? 0x0F : 0x03;
        if (last & mask) return Base64Failure("non-zero bits before the padding");
    }
    return out;
}

Result<std::string> EncryptToBase64(std::string_view text, const Bytes& key, const Bytes& iv) {
    Result<Bytes> cipher = AesCbcEncrypt(ToBytes(text), key, iv);
    if (!cipher) return Result<std::string>::Failure(cipher.Error());
    return Base64Encode(*cipher);
}

Result<std::string> DecryptFromBase64(std::string_view base64, const Bytes& key, const Bytes& iv) {
    Result<Bytes> cipher = Base64Decode(base64);
    if (!cipher) return Result<std::string>::Failure(cipher.Error());
    Result<Bytes> plain = AesCbcDecrypt(*cipher, key, iv);
    if (!plain) return Result<std::string>::Failure(plain.Error());
    // The bytes are copied as they are, with no check that they form valid text in some encoding.
    return ToString(*plain);
}

}  // namespace engine::Crypto
