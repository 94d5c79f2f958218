// The secure store's read path on outside bytes: Base64 text, then AES-256-CBC with PKCS7.
// Beyond not crashing, every accepted input must round-trip to itself: the decoder is
// strict, so there is exactly one text per byte string and one cipher text per plain text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Crypto.h"

namespace {

using engine::Bytes;
namespace Crypto = engine::Crypto;

const Bytes& Key() {
    static const Bytes key = [] {
        Bytes k(32);
        for (std::size_t i = 0; i < k.size(); ++i) k[i] = std::uint8_t(i);
        return k;
    }();
    return key;
}

const Bytes& Iv() {
    static const Bytes iv = [] {
        Bytes v(16);
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::uint8_t(0xA0 + i);
        return v;
    }();
    return iv;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto decoded = Crypto::Base64Decode(text);
    if (decoded)
        Check(Crypto::Base64Encode(*decoded) == text);
    else
        Check(!decoded.Error().empty());

    auto plain = Crypto::DecryptFromBase64(text, Key(), Iv());
    if (plain) {
        auto again = Crypto::EncryptToBase64(*plain, Key(), Iv());
        Check(again && *again == text);
    } else {
        Check(!plain.Error().empty());
    }

    const Bytes raw(data, data + size);
    auto rawPlain = Crypto::AesCbcDecrypt(raw, Key(), Iv());
    if (rawPlain) {
        auto again = Crypto::AesCbcEncrypt(*rawPlain, Key(), Iv());
        Check(again && *again == raw);
    }
    return 0;
}
