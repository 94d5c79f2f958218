/*
 * Checks hashing, key derivation, AES-CBC and Base64 from the outside, mostly by comparing results
 * with published test vectors. Where no vector fits, a test compares with OpenSSL itself or sends
 * data there and back. Binary inputs are built with FromHex or Crypto::ToBytes, and operations
 * that can fail return a Result that is tested before it is read. The last test joins the layers,
 * since EncryptToBase64 and DecryptFromBase64 need both the cipher and the text encoding to hold.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "engine/platform/Rfc2898DeriveBytes.h"

namespace engine {
namespace {

// Reads two digits per byte, so "0a1b" gives the bytes 0x0a and 0x1b. A single digit left at the
// end is dropped without a report, so a vector pasted one digit short shows up only as a wrong
// length.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(Crypto, Md5KnownAnswers) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes are hashed as given: a UTF-8 text hashes its encoded bytes.
    EXPECT_EQ(Crypto::Md5Hex("\xC3\xA9"), Crypto::Md5Hex(std::string("\xC3\xA9", 2)));
}

TEST(Crypto, Pbkdf2Rfc6070Vectors) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::string expectedHex;
    };
    using namespace std::string_literals;
    // The s suffix on the last case matters: a plain literal would be read up to its first NUL,
    // and "pass\0word" would become the four characters "pass" instead of nine.
    const Case kCases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        // long password and salt, 25 bytes: crosses into a second block
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        // embedded NUL bytes are part of the password and the salt
        {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.password + " / " + std::to_string(c.iterations));
        Rfc2898DeriveBytes kdf(c.password, Crypto::ToBytes(c.salt), c.iterations);
        ASSERT_TRUE(kdf.Valid());
        // The expected text decides how much is drawn: 40 hex digits ask for 20 bytes, the 50
        // digits of the long case for 25, and the last case for only 16, less than one SHA-1
        // block.
        EXPECT_EQ(Crypto::ToHex(kdf.GetBytes(c.expectedHex.size() / 2)), c.expectedHex);
    }
}

// Drawing in pieces must give the same bytes as drawing once. The single draw is first compared
// with OpenSSL, so that the splits are then measured against a proven stream.
TEST(Crypto, Pbkdf2DrawsContinueOneStream) {
    const Bytes salt = Crypto::ToBytes("saltsalt");
    Rfc2898DeriveBytes whole("phrase", salt, 1000);
    const Bytes all = whole.GetBytes(100);
    Bytes reference(100);
    // OpenSSL takes the password length separately, 6 for "phrase", and returns 1 on success.
    // Without that check a failed call would leave the reference as zeros.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC("phrase", 6, salt.data(), int(salt.size()), 1000, EVP_sha1(), 100,
                                reference.data()),
              1);
    EXPECT_EQ(all, reference);

    // Splits inside a block, on block edges (20 bytes) and across several blocks.
    const std::vector<std::vector<std::size_t>> kSplits = {
        {32, 16}, {20, 20, 60}, {1, 1, 98}, {7, 50, 43}, {0, 100}};
    for (const auto& split : kSplits) {
        SCOPED_TRACE(::testing::PrintToString(split));
        Rfc2898DeriveBytes kdf("phrase", salt, 1000);
        Bytes drawn;
        for (std::size_t n : split) {
            // With the split {32, 16} the first draw ends 12 bytes into the second block. The next
            // draw must begin with the 8 bytes left there and then take 8 from the third block. A
            // draw of 0 must give nothing and not move the position.
            Bytes part = kdf.GetBytes(n);
            ASSERT_EQ(part.size(), n);
            drawn.insert(drawn.end(), part.begin(), part.end());
        }
        // Not every split adds up to 100 bytes, {32, 16} stops at 48, so only the matching front
        // part of the stream is compared.
        EXPECT_EQ(drawn, Bytes(all.begin(), all.begin() + long(drawn.size())));
    }
    // Reset must return to the first byte of the stream; without it this draw would continue after
    // byte 100.
    whole.Reset();
    EXPECT_EQ(whole.GetBytes(48), Bytes(all.begin(), all.begin() + 48));
}

// A count of zero does not throw: the object reports itself as not valid and gives no bytes, even
// though 16 were asked for.
TEST(Crypto, Pbkdf2RejectsNonPositiveIterations) {
    Rfc2898DeriveBytes kdf("p", Crypto::ToBytes("saltsalt"), 0);
    EXPECT_FALSE(kdf.Valid());
    EXPECT_TRUE(kdf.GetBytes(16).empty());
}

// NIST SP 800-38A F.2.5 (encrypt) and F.2.6 (decrypt), CBC-AES256. The vectors have no padding;
// with PKCS7 the 64 bytes of plain text gain one whole padding block.
TEST(Crypto, AesCbcNistVectors) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

    Result<Bytes> encrypted = Crypto::AesCbcEncrypt(plain, key, iv);
    ASSERT_TRUE(encrypted) << encrypted.Error();
    ASSERT_EQ(encrypted->size(), 80u);
    // In CBC a block depends only on itself and the blocks before it, so the added padding block
    // leaves the first 64 bytes equal to the vector.
    EXPECT_EQ(Bytes(encrypted->begin(), encrypted->begin() + 64), cipher);

    // The vector's own cipher text gets the padding block made above. Decrypting then starts from
    // published bytes, not just from this code's own output.
    Bytes padded = cipher;
    padded.insert(padded.end(), encrypted->begin() + 64, encrypted->end());
    Result<Bytes> decrypted = Crypto::AesCbcDecrypt(padded, key, iv);
    ASSERT_TRUE(decrypted) << decrypted.Error();
    EXPECT_EQ(*decrypted, plain);
    // Without its padding block the vector's last block does not end in valid PKCS7.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(cipher, key, iv));
}

// Each bad input must give an error that names its cause. Sizes can be checked before decrypting,
// while a wrong key or changed data shows only through the padding afterwards.
TEST(Crypto, AesReportsBadInput) {
    const Bytes key(32, 7), iv(16, 9);
    // The text has 17 bytes, so the cipher text is two blocks, and the second holds one text byte
    // and 15 bytes of padding.
    const Bytes cipher = *Crypto::AesCbcEncrypt(Crypto::ToBytes("some profile text"), key, iv);
    Bytes otherKey = key;
    otherKey[0] ^= 1;
    Bytes damaged = cipher;
    // Changing one cipher byte scrambles the whole block it belongs to when decrypted. It has to
    // be in the last block, because the padding is there. Scrambled bytes can form valid padding
    // by chance, so the fixed key, iv and text keep the outcome the same on every run.
    damaged.back() ^= 0x55;
    struct Case {
        const char* what;
        Bytes cipher, key, iv;
        const char* errorPart;
    };
    const Case kCases[] = {
        {"short key", cipher, Bytes(31, 7), iv, "32 bytes"},
        {"long iv", cipher, key, Bytes(17, 9), "16 bytes"},
        {"not whole blocks", Bytes(cipher.begin(), cipher.end() - 1), key, iv, "whole number of blocks"},
        {"empty", Bytes{}, key, iv, "empty"},
        {"wrong key", cipher, otherKey, iv, "padding"},
        {"damaged last block", damaged, key, iv, "padding"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Result<Bytes> r = Crypto::AesCbcDecrypt(c.cipher, c.key, c.iv);
        ASSERT_FALSE(r);
        EXPECT_NE(r.Error().find(c.errorPart), std::string::npos) << r.Error();
    }
    // Sixteen bytes is a legal AES key size, but this interface takes only 32-byte keys, and
    // encrypting must refuse it just as decrypting does.
    EXPECT_FALSE(Crypto::AesCbcEncrypt(Bytes{1}, Bytes(16, 0), iv));
}

TEST(Crypto, Base64Rfc4648Vectors) {
    const std::pair<const char*, const char*> kCases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : kCases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes(plain)), encoded);
        Result<Bytes> decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(Crypto::ToString(*decoded), plain);
    }
    // Covers every byte value, including NUL and those above 0x7F. As 256 is 85 groups of three
    // plus one byte, the text also ends in two padding characters.
    Bytes every(256);
    for (int i = 0; i < 256; ++i) every[std::size_t(i)] = std::uint8_t(i);
    EXPECT_EQ(*Crypto::Base64Decode(Crypto::Base64Encode(every)), every);
}

TEST(Crypto, Base64ReportsMalformedText) {
    // "Zh==" differs from the valid "Zg==" only in unused bits: two characters carry 12 bits, a
    // byte takes 8, and the remaining 4 must be zero. The last entry is four bytes long, so it
    // must fail for its characters and not for its length.
    const char* const kCases[] = {
        "Zg=",         // length not a multiple of 4
        "Zm9v!A==",    // character outside the alphabet
        "Zg==Zg==",    // padding in the middle
        "Z===",        // three padding characters
        "====",        // nothing but padding
        "Zh==",        // bits left over under the padding
        " Zm9v",       // whitespace is not skipped
        "Zm9vYmFy\n",  // nor a trailing newline
        "\xff\xfe\x80\x81",
    };
    for (const char* text : kCases) {
        SCOPED_TRACE(text);
        Result<Bytes> r = Crypto::Base64Decode(text);
        EXPECT_FALSE(r);
        EXPECT_NE(r.Error().find("Base64"), std::string::npos);
    }
}

TEST(Crypto, SecureValueCodecRoundTrips) {
    const Bytes key(32, 0x42), iv(16, 0x24);
    // The empty text is a case of its own: PKCS7 pads it to a whole block, so there is something
    // to decrypt, whereas an empty cipher text is an error.
    for (const std::string& text : std::vector<std::string>{
             "", "42", "{\"gold\":300,\"name\":\"J\xC3\xBCrgen\"}", std::string(1000, 'x')}) {
        SCOPED_TRACE(text.substr(0, 20));
        Result<std::string> encoded = Crypto::EncryptToBase64(text, key, iv);
        ASSERT_TRUE(encoded);
        Result<std::string> decoded = Crypto::DecryptFromBase64(*encoded, key, iv);
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(*decoded, text);
    }
    EXPECT_FALSE(Crypto::DecryptFromBase64("not base64!", key, iv));
    // This decodes to the six bytes "foobar", which is not a whole number of cipher blocks, so the
    // failure comes from the cipher step.
    EXPECT_FALSE(Crypto::DecryptFromBase64("Zm9vYmFy", key, iv));  // valid Base64, not a cipher text
}

}  // namespace
}  // namespace engine
